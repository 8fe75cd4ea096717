#include "app/TestMatch.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "battle/match/GamePlayManager.h"
#include "battle/result/GameResultInfo.h"
#include "battle/ports/IResultPopups.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"

namespace {

constexpr int kFrameLimit = 60 * 60 * 30;  // half an hour of play

// Stands in for the result popups: the run ends when the result would open.
struct HeadlessResult : eng::Component, IResultPopups {
    GameResultInfo* result = nullptr;
    void OpenPopup_GameResult(GameResultInfo& r) override { result = &r; }
    void OpenPopup_BattleModeGameResult(GameResultInfo& r) override { result = &r; }
};

}  // namespace

int RunTestMatch(const std::string& mode, uint64_t seed, bool verbose) {
    eng::Log::SetVerbose(verbose);
    const nlohmann::json values = PlayTestScene::ModeValues(mode);
    if (values.is_null()) {
        std::fprintf(stderr, "tobrel: the test match scene has no mode %s (battle, 1on1, tagmatch, 3vs3, survival)\n",
                     mode.c_str());
        return EXIT_FAILURE;
    }
    eng::Audio::UseSilence();
    // A test match plays from memory: it never touches the player's saved data.
    eng::MemoryPrefsStore prefs;
    eng::Prefs::Scope prefsScope(prefs);
    eng::World world;
    world.random().Seed(seed);

    auto* popups = world.CreateObject("ResultPopups")->AddComponent<HeadlessResult>();
    PlayTestScene::Build(world, values, popups, true);
    GamePlayManager* match = GamePlayManager::instance();
    int rounds = 0;
    int frames = 0;
    auto state = match->GetCurrentGameState();
    while (!popups->result && frames < kFrameLimit) {
        world.Step();
        ++frames;
        const auto now = match->GetCurrentGameState();
        if (now != state && now == GamePlayManager::GameState::endwait) ++rounds;
        state = now;
    }
    if (!popups->result) {
        std::printf("result: mode=%s code=none rounds=%d frames=%d\n", mode.c_str(), rounds, frames);
        world.Quit();
        return EXIT_FAILURE;
    }
    const GameResultInfo& r = *popups->result;
    const bool blueWon = match->defeatSide() != static_cast<int>(GamePlayManager::PlayerID::blue);
    std::printf("result: mode=%s code=%d rounds=%d frames=%d winner=%s blue=%d red=%d place=%d reward=%d chest=%d card=%d\n",
                mode.c_str(), r.result, rounds, frames, blueWon ? "blue" : "red", match->blueScore(),
                match->redScore(), r.survivalModeRank, r.rewardAmount, r.chestNo, r.cardType);
    world.Quit();
    return EXIT_SUCCESS;
}
