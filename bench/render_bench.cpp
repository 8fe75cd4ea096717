// Per-frame cost of drawing an arena of 50 sprites through one camera plus a battle-like UI
// (8 bars, 4 texts), with the null renderer (the scene walk, culling and sorting alone) and with
// SDL's software renderer at 1280x720. Goal: well inside a 1/60 s frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/TestWorld.h"

namespace {

// Sets up one fixed scene of sprites, bars and texts and draws it over and over through whichever
// renderer the benchmark passes in. BuildArena makes the camera and sprites, calls BuildUi and
// runs one world frame; Run then only draws. The world is not stepped inside the timed loop, so
// each pass draws the same scene state.
constexpr int kSprites = 50;

eng::GameObject* UiElement(TestWorld& t, eng::GameObject* root, eng::Vec2 at, eng::Vec2 size) {
    auto* g = t.world.CreateObject("Element", root);
    auto* rt = g->AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return g;
}

void BuildUi(TestWorld& t) {
    auto* root = t.world.CreateObject("PlayUI");
    root->AddComponent<eng::UiRoot>();
    for (int i = 0; i < 8; ++i) {
        // Bars are 120 wide and 130 apart, leaving gaps of 10; the last one, i = 7, sits at x =
        // 460.
        auto* bar = UiElement(t, root, {-450.0f + 130.0f * static_cast<float>(i), 320}, {120, 24})
                        ->AddComponent<eng::Image>();
        bar->SetColor({0.2f, 0.9f, 0.3f, 1});
        // Fills run from 0.1 to 0.8, so each bar is drawn partly filled.
        bar->SetFillAmount(0.1f * static_cast<float>(i + 1));
    }
    const char* texts[] = {"READY", "123", "x2", "Round 1"};
    for (int i = 0; i < 4; ++i)
        UiElement(t, root, {-300.0f + 200.0f * static_cast<float>(i), -300}, {180, 50})
            ->AddComponent<eng::Text>()
            ->SetText(texts[i]);
}

void BuildArena(TestWorld& t) {
    auto* cam = t.world.CreateObject("Camera_Default");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();
    for (int i = 0; i < kSprites; ++i) {
        auto* g = t.world.CreateObject("Part" + std::to_string(i));
        // The x positions run from -8 to about 8.17 while y cycles through seven rows from -3 to
        // 3.
        g->SetLocalPosition({-8.0f + 0.33f * static_cast<float>(i), -3.0f + static_cast<float>(i % 7), 0});
        g->SetLocalRotation(static_cast<float>(i * 7));
        auto* s = g->AddComponent<eng::SpriteRenderer>();
        s->SetSprite("part_" + std::to_string(i % 10));
        // Ten sprite names and five orders are spread over the sprites, so neighbours in creation
        // order differ in both, which gives the sorting work to do.
        s->SetSortingOrder(i % 5);
    }
    BuildUi(t);
    // Runs after the UI is built, so the objects have been through a world frame before any timing
    // starts.
    t.Frames(1);
}

void Run(benchmark::State& state, eng::Renderer& r, TestWorld& t) {
    for (auto _ : state) eng::SceneDrawer::Draw(t.world, r);
    // kIsRate makes the library divide the iteration count by the measured time.
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

void BM_DrawArenaNullRenderer(benchmark::State& state) {
    TestWorld t;
    BuildArena(t);
    eng::NullRenderer r;
    Run(state, r, t);
}
BENCHMARK(BM_DrawArenaNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_DrawArenaSoftwareRenderer(benchmark::State& state) {
    TestWorld t;
    BuildArena(t);
    auto r = eng::SdlRenderer::CreateSoftware(1280, 720);
    // Creation can fail and give null; the benchmark is then reported as an error and draws
    // nothing.
    if (!r) {
        state.SkipWithError("no software renderer");
        return;
    }
    Run(state, *r, t);
}
BENCHMARK(BM_DrawArenaSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
