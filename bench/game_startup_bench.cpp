// The game screen's own start-up, headless, without the waits the boot screen makes on purpose:
// the screen loaded, wired, and its first frame (GameManager's start-up: saved data, tables,
// battle screen, lobby UI and popups). Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameManager.h"
#include "flow/GameWiring.h"
#include "flow/shell/UIManager.h"
#include "support/TestWorld.h"

namespace {

void BM_GameScreenStartUp(benchmark::State& state) {
    eng::Audio::UseSilence();
    RegisterGameComponents();
    auto quiet = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<TestWorld>();
        state.ResumeTiming();
        {
            GameWiring wiring(t->world);
            t->world.LoadScreen("Game");
            wiring.GameScreenLoaded(*UIManager::instance());
            t->world.Step();
            benchmark::DoNotOptimize(GameManager::instance()->InitReady());
            state.PauseTiming();
        }
        t.reset();
        state.ResumeTiming();
    }
    eng::Log::SetSink(quiet);
}
BENCHMARK(BM_GameScreenStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
