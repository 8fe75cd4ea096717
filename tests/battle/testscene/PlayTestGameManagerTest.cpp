/*
 * Checks how a mode and two fighter lists become a match, and that such matches run through to a
 * result. The first test only builds the match info and compares its shape for each mode. The
 * second starts a tag match and forces the knock-outs itself, while the third builds whole scenes
 * and lets them play unaided. Both played tests take the opening of a result popup as the sign
 * that the match is over.
 */
#include <gtest/gtest.h>

#include "battle/result/MatchEndFixture.h"
#include <nlohmann/json.hpp>

#include "battle/testscene/PlayTestGameManager.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"

namespace {
// Every fighter gets the same values after its number, so the checks can look for fixed figures
// such as skill 4 and AI level 5.
std::vector<TestPlayCharacterInfo> Fighters(std::initializer_list<int> nos) {
    std::vector<TestPlayCharacterInfo> list;
    for (int no : nos) list.push_back({no, 2, 3, 4, 1, 5});
    return list;
}
}  // namespace

TEST(PlayTestGameManager, BuildsEachModesTeamShapeFromTheSceneLists) {
    // Outer counts the groups on a side and inner the fighters in its first group. Three blue
    // fighters make one group of three in a tag match, but three groups of one in 3 vs 3.
    struct Case {
        GameMode mode;
        size_t blueOuter, blueInner, redOuter, redInner;
        int winCount;
        bool ai;
    } cases[] = {
        {GameMode::Mode_Battle, 1, 1, 1, 1, 3, true},
        {GameMode::Mode_1on1, 1, 1, 1, 1, 3, false},
        {GameMode::Mode_TagMatch, 1, 3, 1, 2, 0, true},
        {GameMode::Mode_Battle3VS3, 3, 1, 2, 1, 1, true},
        {GameMode::Mode_BattleSurvival, 3, 1, 2, 1, 1, true},
    };
    TestWorld t;
    auto* m = t.world.CreateObject("Test")->AddComponent<PlayTestGameManager>();
    // The lists differ in length, three against two, so a mix-up of the sides would show in the
    // team shapes.
    m->blueCharacterList = Fighters({1, 2, 3});
    m->redCharacterList = Fighters({4, 5});
    for (const Case& c : cases) {
        m->testGameMode = c.mode;
        auto info = m->BuildMatch();
        // The two size checks are ASSERTs because the lines below index the first group of each
        // side.
        ASSERT_EQ(info->characterListBlue.size(), c.blueOuter) << static_cast<int>(c.mode);
        ASSERT_EQ(info->characterListRed.size(), c.redOuter);
        EXPECT_EQ(info->characterListBlue[0].size(), c.blueInner);
        EXPECT_EQ(info->characterListRed[0].size(), c.redInner);
        EXPECT_EQ(info->winCount, c.winCount);
        EXPECT_EQ(info->AIEnemy, c.ai);
        const GamePlayCharacterInfo& red = info->characterListRed[0][0];
        EXPECT_EQ(red.weaponNo, red.characterNo);
        EXPECT_EQ(red.skillNo, 4);
        // Only the red fighter of the two-side modes takes its AI level from the scene.
        const bool twoSide = c.mode == GameMode::Mode_Battle || c.mode == GameMode::Mode_1on1;
        EXPECT_EQ(red.aiLv, twoSide ? 5 : 0);
        EXPECT_EQ(info->characterListBlue[0][0].aiLv, 0);
    }
    EXPECT_FALSE(PlayTestGameManager::IsSupportedMode(GameMode::Mode_WorldTour));
    EXPECT_FALSE(PlayTestGameManager::IsSupportedMode(GameMode::Mode_BattleNew));
}

TEST(PlayTestGameManager, TagMatchOfThreeAgainstTwoPlaysARelayToItsResult) {
    MatchEndFixture f;
    auto* test = f.world.CreateObject("PlayTestGame")->AddComponent<PlayTestGameManager>();
    test->testGameMode = GameMode::Mode_TagMatch;
    test->blueCharacterList = Fighters({1, 5, 9});
    test->redCharacterList = Fighters({2, 6});
    test->StartTestMatch();
    ASSERT_TRUE(f.StepToState(GamePlayManager::GameState::play));
    // The relay has one blue fighter enabled at a time, while the match info holds all three.
    EXPECT_EQ(f.match->blueEnabled().size(), 1u);
    EXPECT_EQ(f.match->matchInfoPtr()->characterListBlue[0].size(), 3u);
    // Red has two fighters, so the first knock-out brings in the second one and the next leaves
    // nobody to follow.
    for (int knockOuts = 0; knockOuts < 2; ++knockOuts) {
        f.KnockOut(1);
        ASSERT_TRUE(f.StepUntil([&] {
            const auto s = f.match->GetCurrentGameState();
            return s == GamePlayManager::GameState::play || s == GamePlayManager::GameState::end;
        }));
        if (knockOuts == 0) {
            EXPECT_EQ(f.Red()->GetUseCharacterCount(), 1) << "the second red model comes in";
        }
    }
    ASSERT_TRUE(f.StepUntil([&] { return !f.popups->opened.empty(); }));
    EXPECT_EQ(f.result().result, 2) << "the relay ran out on the red side";
}

TEST(PlayTestScene, EveryModeOfTheCommandLinePlaysItselfToItsResult) {
    for (const char* mode : {"battle", "1on1", "tagmatch", "3vs3", "survival"}) {
        const nlohmann::json values = PlayTestScene::ModeValues(mode);
        // An unknown mode name gives null, as the last check of this test shows, so a misspelt
        // name stops here before a scene is built from it.
        ASSERT_FALSE(values.is_null()) << mode;
        eng::Audio::UseSilence();
        RegisterGameComponents();
        TestWorld t(1);
        auto* popups = t.world.CreateObject("ResultPopups")->AddComponent<fakes::ResultPopups>();
        GamePorts ports;
        // The popup has to be in the ports before the wiring is constructed from them.
        ports.battle.resultPopups = popups;
        // Declared after the world, so it is destroyed before the world at the end of each pass,
        // and the next mode starts with new ones.
        GameWiring wiring(t.world, ports);
        PlayTestScene::Build(t.world, values, true);
        // The limit is 108000 steps, which is thirty minutes of play at 60 steps a second; a match
        // that never ends fails here instead of hanging.
        EXPECT_TRUE(t.StepUntil([&] { return !popups->opened.empty(); }, 60 * 60 * 30)) << mode;
    }
    EXPECT_TRUE(PlayTestScene::ModeValues("worldtour").is_null());
}
