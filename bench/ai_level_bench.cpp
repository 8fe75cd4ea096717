// How hard each AI level is: a bot that presses attack on every frame plays best-of-three duels
// against the AI at levels 1 to 5, over seeded matches. Both sides take the same fighter (every
// fighter in turn), so the duel measures the driver, not the matchup; the AI's fighter carries
// a skill (every skill in turn), the bot's none, as the bot would never use it. Each level is one
// benchmark; its counters are the bot's wins, the matches and the bot's win rate. The lowest
// level should lose most duels to the bot and the highest win most.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "battle/display/UIPlayResultReplay.h"
#include "battle/match/GamePlayManager.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"

namespace {

constexpr int kMatchesPerLevel = 100;
constexpr int kFighters = 10;
constexpr int kSkills = 9;
constexpr int kFrameLimit = 60 * 60 * 30;

nlohmann::json Fighter(int characterNo, int skillNo, int aiLv) {
    return {{"characterNo", characterNo}, {"Lv", 1}, {"WeaponLv", 1}, {"Skill", skillNo},
            {"SkillLv", skillNo > 0 ? 1 : 0}, {"aiLv", aiLv}};
}

struct Duel {
    bool botWon = false;
    int frames = 0;
};

// One duel of the attack-pressing bot (blue) against the AI (red).
Duel PlayDuel(int aiLv, int match) {
    const int blueNo = 1 + match % kFighters;
    const int redNo = blueNo;
    const int redSkill = 1 + match % kSkills;
    const nlohmann::json values = {{"testGameMode", 0},
                                   {"winCount", 2},
                                   {"blueCharacterList", {Fighter(blueNo, 0, 0)}},
                                   {"redCharacterList", {Fighter(redNo, redSkill, aiLv)}}};
    eng::MemoryPrefsStore prefs;
    eng::Prefs::Scope prefsScope(prefs);
    eng::World world;
    world.random().Seed(1000 + static_cast<uint64_t>(match));
    GameWiring wiring(world);
    const UIPlayResultReplay& popups = *wiring.resultStandIn();
    PlayTestScene::Build(world, values, false);
    GamePlayManager* duel = GamePlayManager::instance();
    Duel d;
    for (; !popups.lastResult() && d.frames < kFrameLimit; ++d.frames) {
        duel->Attack(static_cast<int>(GamePlayManager::PlayerID::blue));
        world.Step();
    }
    d.botWon = popups.lastResult() && duel->defeatSide() != static_cast<int>(GamePlayManager::PlayerID::blue);
    world.Quit();
    return d;
}

void BM_AttackBotAgainstAILevel(benchmark::State& state) {
    eng::Audio::UseSilence();
    RegisterGameComponents();
    const int aiLv = static_cast<int>(state.range(0));
    int wins = 0;
    double frames = 0;
    for (auto _ : state) {
        wins = 0;
        frames = 0;
        for (int m = 0; m < kMatchesPerLevel; ++m) {
            const Duel d = PlayDuel(aiLv, m);
            wins += d.botWon ? 1 : 0;
            frames += d.frames;
        }
    }
    state.counters["frames_per_match"] = frames / kMatchesPerLevel;
    state.counters["bot_wins"] = wins;
    state.counters["matches"] = kMatchesPerLevel;
    state.counters["bot_win_rate"] = static_cast<double>(wins) / kMatchesPerLevel;
}
BENCHMARK(BM_AttackBotAgainstAILevel)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
