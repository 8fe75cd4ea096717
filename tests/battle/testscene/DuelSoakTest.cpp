// Plays many seeded AI duels of the test match scene and watches every fighter: a fighter only
// ever moves by bouncing, so one that stays on the spot during play is stuck.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>

#include "battle/fighter/PlayCharacter.h"
#include "battle/match/GamePlayManager.h"
#include "battle/ports/IResultPopups.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "flow/GameWiring.h"

namespace {

constexpr int kStillFrameLimit = 2 * 60;  // two seconds of play on the spot
constexpr int kFramesPerDuel = 60 * 25;  // the first rounds of a match
constexpr float kMoved = 0.01f;

// The longest time any living fighter stood on one spot during play, in frames.
int LongestStill(const std::string& mode, uint64_t seed) {
    eng::Audio::UseSilence();
    eng::MemoryPrefsStore prefs;
    eng::Prefs::Scope prefsScope(prefs);
    eng::World world;
    world.SeedRun(seed);
    world.BeginMatchRandom();
    GameWiring wiring(world);
    PlayTestScene::Build(world, PlayTestScene::ModeValues(mode), true);
    GamePlayManager* match = GamePlayManager::instance();
    struct Watch {
        eng::Vec2 at;
        int frames = 0;
    };
    std::map<const PlayCharacter*, Watch> watched;
    int longest = 0;
    for (int frame = 0; frame < kFramesPerDuel; ++frame) {
        world.Step();
        if (match->GetCurrentGameState() != GamePlayManager::GameState::play) {
            watched.clear();
            continue;
        }
        for (const auto* list : {&match->blueEnabled(), &match->redEnabled()}) {
            for (const PlayCharacter* f : *list) {
                if (f->IsDie() || !f->gameObject().activeInHierarchy()) continue;
                const eng::Vec2 at = f->gameObject().position().xy();
                auto [it, fresh] = watched.try_emplace(f, Watch{at, 0});
                Watch& w = it->second;
                if (!fresh && eng::Vec2::Distance(at, w.at) > kMoved) w = Watch{at, 0};
                else longest = std::max(longest, ++w.frames);
            }
        }
    }
    world.Quit();
    return longest;
}

// The seeds include duels where a fighter once came to rest on the ground during its contact lock.
TEST(DuelSoak, NoLivingFighterStandsStillInSeededAIDuels) {
    for (const char* mode : {"battle", "1on1"}) {
        for (uint64_t seed = 281; seed <= 330; ++seed) {
            EXPECT_LE(LongestStill(mode, seed), kStillFrameLimit) << mode << " seed " << seed;
        }
    }
}

}  // namespace
