#include "flow/TestMatchRun.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/display/UIPlayResultReplay.h"
#include "battle/match/GamePlayManager.h"
#include "battle/result/GameResultInfo.h"
#include "battle/testscene/PlayTestScene.h"
#include "data/save/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"

namespace {

constexpr int kFrameLimit = 60 * 60 * 30;  // half an hour of play

}  // namespace

TestMatchRun TestMatchRun::Play(const std::string& mode, uint64_t seed, int framesBefore) {
    TestMatchRun run;
    const nlohmann::json values = PlayTestScene::ModeValues(mode);
    if (values.is_null()) return run;
    eng::Audio::UseSilence();
    RegisterGameComponents();
    eng::MemoryPrefsStore prefs;
    eng::Prefs::Scope prefsScope(prefs);
    eng::World world;
    world.SeedRun(seed);
    world.BeginMatchRandom();
    // The run ends when the result popups' stand-in is given the result.
    GameWiring wiring(world);
    const UIPlayResultReplay& popups = *wiring.resultStandIn();
    // The record lives in memory and goes with the run: the match's saves (one per hit) wait in
    // one step, dropped as the match ends (nothing reads the store after it).
    auto saves = UserDataManager::instance()->BeginStep();
    for (int i = 0; i < framesBefore; ++i) world.Step();
    PlayTestScene::Build(world, values, true);
    GamePlayManager* match = GamePlayManager::instance();
    int rounds = 0;
    int frames = 0;
    auto state = match->GetCurrentGameState();
    while (!popups.lastResult() && frames < kFrameLimit) {
        world.Step();
        ++frames;
        const auto now = match->GetCurrentGameState();
        if (now != state && now == GamePlayManager::GameState::endwait) ++rounds;
        state = now;
    }
    if (!popups.lastResult()) {
        run.outcome = Outcome::timedOut;
        run.line = fmt::format("result: mode={} code=none rounds={} frames={}", mode, rounds, frames);
        saves.Drop();
        world.Quit();
        return run;
    }
    const GameResultInfo& r = *popups.lastResult();
    const bool blueWon = match->defeatSide() != static_cast<int>(GamePlayManager::PlayerID::blue);
    run.outcome = Outcome::ended;
    run.line = fmt::format(
        "result: mode={} code={} rounds={} frames={} winner={} blue={} red={} place={} reward={} chest={} card={}",
        mode, r.result, rounds, frames, blueWon ? "blue" : "red", match->blueScore(), match->redScore(),
        r.survivalModeRank, r.rewardAmount, r.chestNo, r.cardType);
    saves.Drop();
    world.Quit();
    return run;
}
