#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/result/MatchEndStandIns.h"
#include "support/TestWorld.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"

// Every mode of the test match scene, AI against AI, ends within a pleasant time: a round lasts
// well under about a minute, whatever the seed. These seeds once gave a tag match whose fighters
// bounced forever without a hit and best-of-three battles of twelve minutes.
TEST(MatchPace, EveryModeEndsWithinItsFrameBoundForEachSeed) {
    struct Case {
        const char* mode;
        int maxFrames;  // at 60 frames a second, countdowns and finishes included
    } cases[] = {
        {"battle", 12000},    // best of three
        {"1on1", 12000},      // best of three
        {"tagmatch", 20000},  // up to four relay rounds
        {"3vs3", 12000},      // one round, six fighters
        {"survival", 12000},  // one round, five fighters
    };
    eng::Audio::UseSilence();
    RegisterGameComponents();
    for (const Case& c : cases) {
        const nlohmann::json values = PlayTestScene::ModeValues(c.mode);
        ASSERT_FALSE(values.is_null()) << c.mode;
        for (uint64_t seed : {2, 3}) {
            TestWorld t(seed);
            auto* popups = t.world.CreateObject("ResultPopups")->AddComponent<fakes::ResultPopups>();
            GamePorts ports;
            ports.battle.resultPopups = popups;
            GameWiring wiring(t.world, ports);
            PlayTestScene::Build(t.world, values, true);
            EXPECT_TRUE(t.StepUntil([&] { return !popups->opened.empty(); }, c.maxFrames))
                << c.mode << " seed " << seed;
        }
    }
}
