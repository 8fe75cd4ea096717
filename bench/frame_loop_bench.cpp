// Per-frame cost of the frame loop: 1,000 active components and 1,000 waiting sequences.
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0;
    void Update() override { angle += world().time().deltaTime(); }
};

// The wait is far longer than a frame, so a step normally finds the sequences still waiting; the
// loop keeps them from ever finishing.
eng::Task LongWait() {
    while (true) co_await eng::Wait(1000.0f);
}

void BM_FrameWith1000ComponentsAnd1000Sequences(benchmark::State& state) {
    TestWorld t;
    for (int i = 0; i < 1000; ++i) {
        auto* s = t.world.CreateObject("Spinner")->AddComponent<Spinner>();
        s->StartCoroutine(LongWait());
    }
    // One untimed frame first, to keep first-frame work out of the figure.
    t.Frames(1);
    for (auto _ : state) t.world.Step();
    // The inverted rate is time divided by objects stepped: a 50 µs frame gives 50 ns for each
    // component with its sequence.
    state.counters["ns_per_object"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000ComponentsAnd1000Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
