/*
 * Checks two small scene components by the state of their objects: which score pips and frames are
 * active, and whether an object still exists after a number of frames.
 */
#include <gtest/gtest.h>

#include "battle/display/SC_ScoreUIManager.h"
#include "battle/testscene/SC_SelfDestroy.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

TEST(SC_ScoreUIManager, ShowsTheFirstPipsAndFramesAndIgnoresOtherCounts) {
    TestWorld t;
    eng::GameObject* root = t.world.CreateObject("Score");
    std::vector<eng::GameObject*> pips, frames;
    for (int i = 1; i <= 3; ++i) {
        pips.push_back(t.world.CreateObject("ScoreUI" + std::to_string(i), root));
        frames.push_back(t.world.CreateObject("ScoreUIBase" + std::to_string(i), root));
    }
    auto* score = root->AddComponent<SC_ScoreUIManager>();
    auto shown = [](const std::vector<eng::GameObject*>& list) {
        std::vector<bool> out;
        for (auto* g : list) out.push_back(g->activeSelf());
        return out;
    };
    score->SetWinningScore(2);
    EXPECT_EQ(shown(frames), (std::vector<bool>{true, true, false}));
    // There are three frames, so 4 and 0 are both out of range and must leave the two shown
    // before.
    score->SetWinningScore(4);
    score->SetWinningScore(0);
    EXPECT_EQ(shown(frames), (std::vector<bool>{true, true, false}));
    score->ScoreCheck(3);
    EXPECT_EQ(shown(pips), (std::vector<bool>{true, true, true}));
    // Zero is a valid score and hides all pips, unlike a winning score of zero.
    score->ScoreCheck(0);
    EXPECT_EQ(shown(pips), (std::vector<bool>{false, false, false}));
    score->ScoreCheck(-1);
    EXPECT_EQ(shown(pips), (std::vector<bool>{false, false, false}));
    score->ScoreCheck(1);
    EXPECT_EQ(shown(pips), (std::vector<bool>{true, false, false})) << "hidden pips are found again";
}

TEST(SC_SelfDestroy, ObjectGoesItsTimeAfterStarting) {
    TestWorld t;
    eng::GameObject* g = t.world.CreateObject("Spark");
    g->AddComponent<SC_SelfDestroy>()->DestroyTime = 0.5f;
    eng::WeakRef<eng::GameObject> ref(g);
    // Half a second is 30 frames at 60 a second, so the object is still there after 25 and gone
    // after 35. The weak reference can be asked after the object is destroyed.
    t.Frames(25);
    EXPECT_TRUE(ref);
    t.Frames(10);
    EXPECT_FALSE(ref);
}
