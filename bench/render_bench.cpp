// Per-frame cost of drawing an arena of 50 sprites through one camera, with the null renderer
// (the scene walk, culling and sorting alone) and with SDL's software renderer at 1280x720.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

constexpr int kSprites = 50;

void BuildArena(TestWorld& t) {
    auto* cam = t.world.CreateObject("Camera_Default");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();
    for (int i = 0; i < kSprites; ++i) {
        auto* g = t.world.CreateObject("Part" + std::to_string(i));
        g->SetLocalPosition({-8.0f + 0.33f * static_cast<float>(i), -3.0f + static_cast<float>(i % 7), 0});
        g->SetLocalRotation(static_cast<float>(i * 7));
        auto* s = g->AddComponent<eng::SpriteRenderer>();
        s->SetSprite("part_" + std::to_string(i % 10));
        s->SetSortingOrder(i % 5);
    }
    t.Frames(1);
}

void Run(benchmark::State& state, eng::Renderer& r, TestWorld& t) {
    for (auto _ : state) eng::SceneDrawer::Draw(t.world, r);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

void BM_Draw50SpritesNullRenderer(benchmark::State& state) {
    TestWorld t;
    BuildArena(t);
    eng::NullRenderer r;
    Run(state, r, t);
}
BENCHMARK(BM_Draw50SpritesNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_Draw50SpritesSoftwareRenderer(benchmark::State& state) {
    TestWorld t;
    BuildArena(t);
    auto r = eng::SdlRenderer::CreateSoftware(1280, 720);
    if (!r) {
        state.SkipWithError("no software renderer");
        return;
    }
    Run(state, *r, t);
}
BENCHMARK(BM_Draw50SpritesSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
