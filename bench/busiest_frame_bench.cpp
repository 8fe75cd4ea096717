// One frame of the two busiest screens, stepped and drawn through SDL's software renderer at
// 1280 x 720 (the null renderer beside each shows what the scene walk and the game cost alone):
// the lobby's main page with its training rooms and walking fighters, and the three-against-three
// battle with six fighters and their bars. Goal: under 4 ms a frame, a quarter of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "battle/display/BattleScreen.h"
#include "battle/match/GamePlayManager.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "support/TestWorld.h"

namespace {

// The game screen as a new player sees it once the offers on arrival are closed.
struct Lobby {
    TestWorld t;
    std::unique_ptr<GameWiring> wiring;

    Lobby() {
        eng::Audio::UseSilence();
        RegisterGameComponents();
        wiring = std::make_unique<GameWiring>(t.world);
        t.world.LoadScreen("Game");
        wiring->GameScreenLoaded(*UIManager::instance());
        t.Frames(120);  // start-up done, the starter goals offered
        UIPopupManager* popups = UIManager::instance()->GetPopup();
        while (popups && popups->openCount() > 0) {
            popups->ClosePopup(false);
            t.Frames(1);
        }
        t.Frames(60);  // the fighters walk their rooms
    }
    void Frame(eng::Renderer& r) {
        t.world.Step();
        eng::SceneDrawer::Draw(t.world, r);
    }
};

// Six fighters fighting; a decided match starts over, so every measured frame is a fighting one.
struct ThreeAgainstThree {
    TestWorld t;
    GameWiring wiring{t.world};
    GamePlayManager* match = nullptr;

    ThreeAgainstThree() {
        eng::Audio::UseSilence();
        RegisterGameComponents();
        BattleScreen::Build(t.world, PlayTestScene::ModeValues("3vs3"), true);
        match = t.world.FindObjectOfType<GamePlayManager>();
        t.Frames(240);  // past the countdown
    }
    void Frame(eng::Renderer& r, benchmark::State& state) {
        t.world.Step();
        eng::SceneDrawer::Draw(t.world, r);
        if (match && match->GetCurrentGameState() == GamePlayManager::GameState::play) return;
        state.PauseTiming();
        if (match && match->GetCurrentGameState() >= GamePlayManager::GameState::end) {
            match->GameEndClear();
            BattleScreen::Start(t.world, std::make_shared<GameMatchInfo>(*match->matchInfoPtr()));
            t.Frames(240);
        }
        state.ResumeTiming();
    }
};

std::unique_ptr<eng::Renderer> Software(benchmark::State& state) {
    auto renderer = eng::SdlRenderer::CreateSoftware(eng::Screen::width(), eng::Screen::height());
    if (!renderer) state.SkipWithError("no software renderer");
    return renderer;
}

void BM_LobbyMainFrameNullRenderer(benchmark::State& state) {
    auto quiet = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    Lobby lobby;
    eng::NullRenderer renderer;
    for (auto _ : state) lobby.Frame(renderer);
    eng::Log::SetSink(quiet);
}
BENCHMARK(BM_LobbyMainFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_LobbyMainFrameSoftwareRenderer(benchmark::State& state) {
    auto quiet = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    Lobby lobby;
    if (auto renderer = Software(state)) {
        for (int i = 0; i < 60; ++i) lobby.Frame(*renderer);  // pictures and texts made once, untimed
        for (auto _ : state) lobby.Frame(*renderer);
    }
    eng::Log::SetSink(quiet);
}
BENCHMARK(BM_LobbyMainFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

void BM_Battle3vs3FrameNullRenderer(benchmark::State& state) {
    ThreeAgainstThree battle;
    eng::NullRenderer renderer;
    for (auto _ : state) battle.Frame(renderer, state);
}
BENCHMARK(BM_Battle3vs3FrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_Battle3vs3FrameSoftwareRenderer(benchmark::State& state) {
    ThreeAgainstThree battle;
    if (auto renderer = Software(state)) {
        // Pictures are rasterised at the sizes they are first drawn at: a few seconds of play
        // make most of them, untimed, so the figure is a frame's steady cost.
        for (int i = 0; i < 600; ++i) {
            battle.t.world.Step();
            eng::SceneDrawer::Draw(battle.t.world, *renderer);
        }
        for (auto _ : state) battle.Frame(*renderer, state);
    }
}
BENCHMARK(BM_Battle3vs3FrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
