// Per-frame cost of the battle screen during a duel against the AI: one frame of the match
// (fighters, physics, display) plus drawing it, with the null renderer and with SDL's
// software renderer at 1280 x 720. Goal: well inside the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "battle/match/GamePlayManager.h"
#include "battle/display/BattleScreen.h"
#include "engine/audio/Audio.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "support/TestWorld.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"

namespace {

struct Duel {
    TestWorld t;
    GameWiring wiring{t.world};
    GamePlayManager* match = nullptr;

    Duel() {
        eng::Audio::UseSilence();
        RegisterGameComponents();
        // Both sides fight on their own, as a player would keep pressing.
        BattleScreen::Build(t.world, BattleScreen::DuelValues(), true);
        match = t.world.FindObjectOfType<GamePlayManager>();
        t.Frames(240);  // past the countdown: the fighters are fighting
    }
    void Restart() {
        match->GameEndClear();
        BattleScreen::Start(t.world, std::make_shared<GameMatchInfo>(*match->matchInfoPtr()));
    }
    // A decided match starts over, so every measured frame is a fighting one.
    void Frame(eng::Renderer& r, benchmark::State& state) {
        t.world.Step();
        eng::SceneDrawer::Draw(t.world, r);
        if (match && match->GetCurrentGameState() == GamePlayManager::GameState::play) return;
        state.PauseTiming();
        if (match && match->GetCurrentGameState() >= GamePlayManager::GameState::end) {
            Restart();
            t.Frames(240);
        }
        state.ResumeTiming();
    }
};

void BM_BattleFrameNullRenderer(benchmark::State& state) {
    Duel duel;
    eng::NullRenderer renderer;
    for (auto _ : state) duel.Frame(renderer, state);
}
BENCHMARK(BM_BattleFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameSoftwareRenderer(benchmark::State& state) {
    Duel duel;
    auto renderer = eng::SdlRenderer::CreateSoftware(eng::Screen::width(), eng::Screen::height());
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) duel.Frame(*renderer, state);
}
BENCHMARK(BM_BattleFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
