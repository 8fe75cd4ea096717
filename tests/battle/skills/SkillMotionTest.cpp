// The chain hook and the force move the enemy; the double jump moves the user.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/SkillFixture.h"
#include "battle/skills/SkillForce.h"

namespace {

// Measures movement from outside, through positions and body velocities. Since Duel freezes the
// fighters, a velocity on red marks a push by the skill.
struct SkillMotionTest : ::testing::Test, SkillFixture {
    float Gap() const {
        return eng::Vec2::Distance(blue->gameObject().position().xy(), red->gameObject().position().xy());
    }
    // One push of force f on a fighter's body, as a velocity change.
    static float PushSpeed(PlayCharacter* f, float force) {
        // One physics step lasts 1/60 s, so the change is force x time / mass: a force of 150
        // gives 2.5 divided by the mass.
        return force / 60.0f / f->gameObject().GetComponent<eng::Rigidbody>()->mass();
    }
    // Frames (1-based, from the use) at which red was pushed, over n frames.
    std::vector<int> PushFrames(int n, std::vector<float>* xs = nullptr) {
        // A frame counts as a push when red's speed after it is above 0.01. When xs is given it
        // gets the sideways speed of the same pushes, in the same order.
        std::vector<int> out;
        for (int i = 1; i <= n; ++i) {
            Frames(1);
            const eng::Vec2 v = Velocity(red);
            if (v.Length() > 0.01f) {
                out.push_back(i);
                if (xs) xs->push_back(v.x);
            }
        }
        return out;
    }
};

TEST_F(SkillMotionTest, TheHookHurtsWithItsFractionAndPullsTheTargetToAboutOneUnit) {
    Duel(SkillType::CHAINHOOK, 2);
    IFighterSkills::Numbers n;
    manager->GetSkillNumbers(SkillType::CHAINHOOK, 2, n);
    ASSERT_FLOAT_EQ(n.damage, 12.5f);
    blue->UseSkill();
    EXPECT_TRUE(blue->freezing());
    EXPECT_TRUE(red->freezing());
    // The live count falling to 0 means the hook has gone back to the pool, which marks the end of
    // the pull.
    ASSERT_GT(FramesUntil([&] { return manager->liveCount() == 0; }, 120), 0);
    EXPECT_FLOAT_EQ(Hurt(red), 12.5f);
    ASSERT_FALSE(display->damages.empty());
    EXPECT_FLOAT_EQ(display->damages.back().damage, 12.5f);
    EXPECT_GT(Gap(), 0.8f);
    EXPECT_LT(Gap(), 1.0f);
    ASSERT_GT(FramesUntil([&] { return !blue->freezing() && !red->freezing(); }, 120), 0);
    EXPECT_LT(Gap(), 1.0f);  // let go where it was pulled
}

// Throws the same pooled hook twice over the same distance. A chain still stretched from the first
// throw would change the number of frames the second one takes.
TEST_F(SkillMotionTest, AReusedHookThrowsFromTheChainsRestingLength) {
    Duel(SkillType::CHAINHOOK, 1);
    const eng::Vec3 start = red->gameObject().position();
    int took[2] = {};
    for (int& frames : took) {
        // Waits out the cooldown, up to ten seconds of frames; the first pass is ready soon after
        // the duel starts.
        ASSERT_GT(FramesUntil([&] { return blue->IsSkillEanble(); }, 60 * 10), 0);
        MoveTo(red, start);
        Frames(1);
        blue->UseSkill();
        frames = FramesUntil([&] { return manager->liveCount() == 0; }, 120);
    }
    EXPECT_EQ(manager->pooledCount(SkillType::CHAINHOOK), 1);  // the same hook both times
    EXPECT_GT(took[0], 0);
    EXPECT_EQ(took[1], took[0]);
}

TEST_F(SkillMotionTest, FightersTooCloseForTheChainAreHitAtOnceAndLetGoAfterOnePull) {
    Duel(SkillType::CHAINHOOK, 1);
    MoveTo(red, blue->gameObject().position() + eng::Vec3{0.4f, 0, 0});
    blue->UseSkill();
    // FramesUntil steps before it checks, so 1 means free after a single frame. The hook itself
    // goes back one frame later.
    EXPECT_EQ(FramesUntil([&] { return !blue->freezing() && !red->freezing(); }, 10), 1);
    EXPECT_FLOAT_EQ(Hurt(red), 10.0f);
    EXPECT_EQ(FramesUntil([&] { return manager->liveCount() == 0; }, 10), 1);
}

// A term of 0.46 s is 27.6 frames, so the first push falls on frame 28 and later gaps are 27 or
// 28. The fourth comes at 1.84 s; a fifth at 2.30 s would be past the 2.13 s duration. The power
// of 150.75 pushes as 150.
TEST_F(SkillMotionTest, TheForcePushesAwayEveryTermWithItsPowerCutToAWholeNumber) {
    struct Case {
        const char* name;
        float redX;  // blue stands at -2
        float sign;
    } cases[] = {{"target on the right", 2.0f, 1.0f}, {"target on the left", -4.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel(SkillType::FORCE, 1);
        MoveTo(red, {c.redX, 3, 0});
        Frames(1);
        const auto* force = manager->GetSkill_Info(SkillType::FORCE)->GetComponent<SkillForce>();
        ASSERT_FLOAT_EQ(force->GetPower(1), 150.75f);
        blue->UseSkill();
        std::vector<float> xs;
        // 0.46 s terms over 2.13 s: four pushes, the first one term after the start.
        const std::vector<int> pushes = PushFrames(180, &xs);
        ASSERT_EQ(pushes.size(), 4u);
        EXPECT_EQ(pushes.front(), 28);
        for (size_t i = 1; i < pushes.size(); ++i) {
            EXPECT_GE(pushes[i] - pushes[i - 1], 27);
            EXPECT_LE(pushes[i] - pushes[i - 1], 28);
        }
        for (float x : xs) EXPECT_NEAR(x, c.sign * PushSpeed(red, 150), 1e-3f);
        // Clears the force object before the next case sets up its own duel.
        manager->FreeAllocList();
    }
}

// The 30 frames before the pause hold the push at 0.46 s. After 60 paused frames the unscaled
// clock stands at 1.5 s, so the pushes due at 0.92 s and 1.38 s are both owed. They come on two
// successive steps, and the third step is empty because the next is due at 1.84 s.
TEST_F(SkillMotionTest, AfterABattlePauseTheForceCatchesUpOnePushPerStep) {
    Duel(SkillType::FORCE, 1);
    blue->UseSkill();
    ASSERT_EQ(PushFrames(30).size(), 1u);
    world.time().SetTimeScale(0);
    Frames(60);  // a second of pause: the unscaled clock runs on, the force does not step
    EXPECT_LT(Velocity(red).Length(), 0.01f);
    world.time().SetTimeScale(1);
    EXPECT_EQ(PushFrames(3), (std::vector<int>{1, 2}));
}

TEST_F(SkillMotionTest, TheDoubleJumpStopsAFallBeforeItsPushAndArmsTheBonus) {
    Duel(SkillType::DOUBLEJUMP, 2);
    auto* body = blue->gameObject().GetComponent<eng::Rigidbody>();
    // Duel froze the body, so it has to be released before it can fall or jump.
    body->SetConstraints(eng::Rigidbody::Constraints::None);
    body->SetVelocity({3, -12});
    blue->UseSkill();
    EXPECT_FLOAT_EQ(Velocity(blue).x, 3);
    // The push alone remains: had the fall not been stopped first, the speed would be 12 lower.
    // The sideways 3 is kept.
    EXPECT_NEAR(Velocity(blue).y, PushSpeed(blue, 400), 1e-3f);
    EXPECT_EQ(blue->damageBonusValue(), 12);  // 12.5 cut to a whole number
    EXPECT_NE(blue->heldFireEffect(), nullptr);
}

}  // namespace
