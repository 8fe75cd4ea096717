/*
 * Drives the arena side of a match through MatchFixture: stage choice and bounds, camera motion, a
 * damaging obstacle and a pick-up. Stage checks go through the SC_StageManager singleton, so the
 * fixture has to be built before the manager is used. The obstacle and pick-up checks start a real
 * round, then call the collision handlers directly, once the round is in the wanted state. The
 * smoothing checks need no fixture, because SmoothDamp is static and keeps its velocity in a
 * variable of the caller.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "battle/match/MatchFixture.h"
#include "battle/match/CameraController.h"
#include "battle/match/GameStage.h"
#include "battle/match/ItemProperty.h"
#include "battle/match/ObstacleCollider.h"
#include "battle/match/SC_StageManager.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"

namespace {

// Gives "none" when no stage is selected, so a failed selection shows up as a readable mismatch
// instead of a null dereference.
std::string SelectedName() {
    GameStage* s = SC_StageManager::instance()->selectedStage();
    return s ? s->gameObject().name() : std::string("none");
}

// Builds by hand the contact that physics would report, so a handler can be called without
// stepping a frame. The pointers are borrowed from the fighter, so the result must not outlive it.
eng::Collision TouchOf(PlayCharacter* fighter) {
    eng::Collision c;
    c.gameObject = &fighter->gameObject();
    c.collider = fighter->gameObject().GetComponent<eng::Collider>();
    c.tag = fighter->gameObject().tag();
    c.point = fighter->gameObject().position().xy();
    return c;
}

}  // namespace

TEST(ArenaStages, NumberedStagesClampToTheListAndTheTutorialAlwaysShowsTheFirst) {
    MatchFixture f;
    SC_StageManager* stages = SC_StageManager::instance();
    const std::string first = "Stage01_Dojo", last = "Stage04_Harbor";
    struct Case {
        int stageNo;
        std::string shown;
    } cases[] = {{1, first}, {2, "Stage02_Bamboo"}, {4, last}, {99, last}, {0, first}, {-3, first}};
    // With four numbered stages, 99 ends at the fourth, while 0 and -3 end at the first.
    for (const Case& c : cases) {
        stages->SelectStage(c.stageNo);
        EXPECT_EQ(SelectedName(), c.shown) << c.stageNo;
    }
    // Only the selected stage is shown.
    int shown = 0;
    for (const char* name : {"Stage01_Dojo", "Stage02_Bamboo", "Stage03_Temple", "Stage04_Harbor"})
        shown += f.battle->FindChild(std::string("Stages/") + name)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    f.flow->tutorial = true;
    // Eight calls in a row must give the first stage, so a choice that varies from call to call
    // would be noticed.
    for (int i = 0; i < 8; ++i) {
        stages->SelectStage();
        EXPECT_EQ(SelectedName(), first);
    }
    stages->SelectStage(3);
    EXPECT_EQ(SelectedName(), first);
    // The tutorial flag is still set here: it pins the numbered stages but not the team stage.
    stages->SelectStageMultiBattle();
    EXPECT_EQ(SelectedName(), "StageTeam01_Courtyard");
}

TEST(ArenaStages, AStageShownAgainReplaysItsWorkingClipFromTheStart) {
    MatchFixture f;
    SC_StageManager* stages = SC_StageManager::instance();
    stages->SelectStage(1);
    auto* clips = stages->selectedStage()->gameObject().GetComponent<eng::Animation>();
    EXPECT_FALSE(clips->isPlaying());  // nothing ran before
    stages->StartGame();
    // Moves the clip away from time zero, otherwise the final check on its time could not tell a
    // rewind from a clip that never advanced.
    f.Frames(30);
    ASSERT_TRUE(clips->IsPlaying("Dojo_Working"));
    stages->SelectStage(2);
    stages->SelectStage(1);
    EXPECT_TRUE(clips->IsPlaying("Dojo_Working"));
    EXPECT_FLOAT_EQ(clips->state("Dojo_Working")->time, 0.0f);
}

TEST(ArenaStages, BoundsComeFromTheSelectedStageAndAreZeroWithoutOne) {
    MatchFixture f;
    SC_StageManager* stages = SC_StageManager::instance();
    // Read before any SelectStage call, while there is no stage to ask for its bounds.
    EXPECT_EQ(stages->GetRightPosition(), 0.0f);
    const IFighterArena& arena = *stages;
    const ArenaBounds none = arena.GetBounds();
    EXPECT_EQ(none.top, 0.0f);
    EXPECT_EQ(none.bottom, 0.0f);
    EXPECT_EQ(none.left, 0.0f);
    EXPECT_EQ(none.right, 0.0f);
    stages->SelectStage(4);
    EXPECT_FLOAT_EQ(stages->GetRightPosition(), 6.0f);
    EXPECT_FLOAT_EQ(stages->GetLeftPosition(), -6.0f);
    EXPECT_FLOAT_EQ(stages->GetTopPosition(), 10.0f);
    EXPECT_FLOAT_EQ(stages->GetBottomPosition(), 0.0f);
    // All four at once, as the fighters read them, are the same four.
    const ArenaBounds b = arena.GetBounds();
    EXPECT_EQ(b.top, stages->GetTopPosition());
    EXPECT_EQ(b.bottom, stages->GetBottomPosition());
    EXPECT_EQ(b.left, stages->GetLeftPosition());
    EXPECT_EQ(b.right, stages->GetRightPosition());
}

TEST(ArenaCamera, AShakeSnapsBackToWhereItBeganAndASecondHitRestartsIt) {
    MatchFixture f;
    auto* camera = f.battle->FindChild("Camera_Default")->GetComponent<CameraController>();
    const eng::Vec3 start = camera->gameObject().position();
    camera->Shake();
    f.Frames(1);
    EXPECT_NE(camera->gameObject().position(), start);
    const eng::Vec3 shaken = camera->gameObject().position();
    camera->Shake();  // restarts from where the shake has put it
    EXPECT_TRUE(f.StepUntil([&] { return !camera->shaking(); }, 5));
    // The second shake took the displaced position as its origin, so it ends there and not at the
    // first start. Only ResetPosition brings the camera home.
    EXPECT_EQ(camera->gameObject().position(), shaken);
    camera->ResetPosition();
    EXPECT_EQ(camera->gameObject().position(), camera->initialPosition());
}

TEST(ArenaCamera, TheFollowSettlesOnTheTargetWithoutPassingIt) {
    for (float target : {10.0f, -10.0f}) {
        float x = 0, v = 0;
        for (int i = 0; i < 600; ++i) {
            // v is passed by reference and carries the velocity to the next step. Six hundred
            // steps of 1/60 make ten seconds, long against the smoothing time of 0.3. Comparing
            // magnitudes lets one check serve both signs of the target.
            x = CameraController::SmoothDamp(x, target, v, 0.3f, 1.0f / 60.0f);
            ASSERT_LE(std::abs(x), std::abs(target)) << "passed the target at frame " << i;
        }
        EXPECT_NEAR(x, target, 1e-3f);
    }
}

// The camera keeps its height without smoothing it: from rest, a value smoothed toward itself
// stays to the bit and at rest, whatever the value and the step.
TEST(ArenaCamera, SmoothingAValueTowardItselfFromRestLeavesItAsItIs) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float y : {0.0f, -0.0f, 1e-30f, 3.5f, -7.25f, 1e30f, -inf, inf, std::numeric_limits<float>::quiet_NaN()})
        for (float dt : {1.0f / 60.0f, 1e-6f, 0.5f, 1e30f, inf})
            for (float smooth : {0.3f, 0.0f, 1e-30f}) {
                float v = 0;
                const float out = CameraController::SmoothDamp(y, y, v, smooth, dt);
                // Bits are compared because == would accept -0.0 for 0.0 and would reject a NaN
                // that came back unchanged.
                EXPECT_EQ(std::bit_cast<uint32_t>(out), std::bit_cast<uint32_t>(y)) << y << " dt " << dt;
                // Zero bits mean positive zero: a velocity of -0.0 fails as well.
                EXPECT_EQ(std::bit_cast<uint32_t>(v), 0u) << y << " dt " << dt;
            }
}

TEST(ArenaHazard, HurtsAFighterOnlyWhileTheRoundIsFought) {
    MatchFixture f;
    auto info = MatchFixture::Duel(GameMode::Mode_Battle, 2);
    info->AIEnemy = false;
    f.Begin(info);
    auto* spikes = f.battle->FindChild("Stages/Stage03_Temple/Spikes")->GetComponent<ObstacleCollider>();
    const float full = f.Red()->CurrentHP();
    // No frame runs between the two HP readings, so the difference is the obstacle's damage alone.
    spikes->OnCollisionEnter(TouchOf(f.Red()));
    EXPECT_FLOAT_EQ(f.Red()->CurrentHP(), full - spikes->damage);

    // Blue, side 0, is knocked out, so red is still standing and its HP can show whether the
    // obstacle hurts it after the round.
    f.KnockOut(0);  // endwait
    const float before = f.Red()->CurrentHP();
    spikes->OnCollisionEnter(TouchOf(f.Red()));
    EXPECT_FLOAT_EQ(f.Red()->CurrentHP(), before);
}

TEST(ArenaPickUp, APickUpTouchedBetweenRoundsStaysWhereItIs) {
    MatchFixture f;
    auto info = MatchFixture::Duel(GameMode::Mode_Battle, 2);
    info->AIEnemy = false;
    f.Begin(info);
    // Half the HP gone makes a gap of 100 % against 50 %, enough to release the pick-up on the
    // next frame.
    f.Red()->Attacked(nullptr, f.Red()->InitHP() * 0.5f, PlayHitInfo{});
    f.Frames(1);
    ASSERT_EQ(f.match->releasedItems().size(), 1u);
    eng::GameObject* item = f.match->releasedItems()[0].get();
    f.KnockOut(0);
    const float hp = f.Red()->CurrentHP();
    // Red is below full HP, so a heal would be visible. Both the item and the HP must stay as they
    // were.
    item->GetComponent<ItemProperty>()->OnTriggerEnter(*f.Red()->gameObject().GetComponent<eng::Collider>());
    EXPECT_TRUE(item->activeSelf());
    EXPECT_FLOAT_EQ(f.Red()->CurrentHP(), hp);
}
