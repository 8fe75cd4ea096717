// The skills that hurt through a trigger: the fart cloud and the mine take one victim each, the
// fire ring hurts on every entry.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/SkillFixture.h"
#include "battle/skills/SkillFart.h"
#include "battle/skills/SkillMine.h"

namespace {

struct SkillTriggerTest : ::testing::Test, SkillFixture {
    // The ring and mine tests place their victims relative to this spot, so it has to match where
    // blue stands when the skill is used.
    eng::Vec3 bluePlace{-2, 3, 0};
    eng::Vec3 away{3, 3, 0};
    int Whole(float v) { return static_cast<int>(std::trunc(v)); }
    // The expected damage is the table's figure cut to a whole number toward zero, so 7.9 would
    // count as 7.
    int Damage(SkillType kind, int lv) {
        IFighterSkills::Numbers n;
        manager->GetSkillNumbers(kind, lv, n);
        return Whole(n.damage);
    }
    // A cloud of blue's at a spot, as the dropper makes them.
    eng::GameObject* Cloud(eng::Vec3 at) {
        eng::GameObject* g = manager->CreateSkillItem(SkillType::FART);
        g->SetPosition(at);
        auto* fart = g->GetComponent<SkillFart>();
        // The level given here has to match the one the cloud tests pass to Damage, or their
        // expected sums no longer fit.
        fart->SetPlayerInfo(blue, 1);
        fart->EnableEffect();
        return g;
    }
};

TEST_F(SkillTriggerTest, ACloudHurtsOneOfTwoEnemiesThatTouchItInTheSameStep) {
    Duel(SkillType::FART, 1);
    AddRed2(away);
    eng::GameObject* cloud = Cloud({0, 3, 0});
    Frames(1);
    MoveTo(red, {0.5f, 3, 0});
    MoveTo(red2, {-0.5f, 3, 0});
    // Both moves come before this single step, so neither enemy gets a step alone with the cloud.
    Frames(1);
    const int damage = Damage(SkillType::FART, 1);
    EXPECT_EQ(Hurt(red) + Hurt(red2), static_cast<float>(damage));
    // The sum alone would also accept damage split between the two. With one of them at zero, the
    // whole amount went to the other, and which one it was is left open.
    EXPECT_TRUE(Hurt(red) == 0 || Hurt(red2) == 0);
    EXPECT_FALSE(cloud->activeSelf());
    EXPECT_EQ(manager->liveCount(), 0);
    EXPECT_EQ(Played("skill_fart_hit"), 1);
}

TEST_F(SkillTriggerTest, AnEnemyRunningThroughThreeCloudsIsHurtThreeTimesAndItsOwnSideNever) {
    Duel(SkillType::FART, 1);
    const float xs[] = {-1.5f, 0.0f, 1.5f};
    for (float x : xs) Cloud({x, 6, 0});
    Frames(1);
    MoveTo(blue, {xs[0], 6, 0});  // blue's own cloud ignores blue
    for (float x : xs) {
        // Red stops half a unit above blue's height, so at the first cloud the two do not share
        // the same position.
        MoveTo(red, {x, 6.5f, 0});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Hurt(red), 3.0f * Damage(SkillType::FART, 1));
    EXPECT_FLOAT_EQ(Hurt(blue), 0);
    EXPECT_EQ(manager->liveCount(), 0);
}

TEST_F(SkillTriggerTest, TheDropperDropsAtItsFirstStepThenAboutEveryTermAndCloudsOutliveIt) {
    Duel(SkillType::FART, 1);
    const auto* tmpl = manager->GetSkill_Info(SkillType::FART)->GetComponent<SkillFart>();
    IFighterSkills::Numbers n;
    manager->GetSkillNumbers(SkillType::FART, 1, n);
    // Starts the sound count at zero, which the check for exactly one sound after the use depends
    // on.
    audio->Clear();
    blue->UseSkill();
    ASSERT_EQ(Played("skill_fart_on"), 1);  // the dropper
    std::vector<int> drops;
    int lastBack = 0;
    for (int frame = 1; frame <= 600 && !lastBack; ++frame) {
        // The dropper and its clouds play the same sound, so a drop shows only as a rise in the
        // count during one step. Two drops in the same step would be recorded as one.
        const int before = Played("skill_fart_on");
        Frames(1);
        if (Played("skill_fart_on") > before) drops.push_back(frame);
        if (manager->liveCount() == 0) lastBack = frame;
    }
    // 3.13 s with a cloud every 0.46 s: at the first step, then about 27.6 frames apart.
    const int expected = 1 + static_cast<int>((n.duration - 1.0f / 60) / tmpl->createTerm);
    // With the figures above, (3.13 - 0.017) / 0.46 is about 6.77, which is cut to 6; the drop at
    // the first step makes it 7. This must be an ASSERT, because front() and back() below need a
    // list that is not empty.
    ASSERT_EQ(static_cast<int>(drops.size()), expected);
    EXPECT_EQ(drops.front(), 1);
    for (size_t i = 1; i < drops.size(); ++i) {
        // Drops happen on whole frames, so a term of 27.6 frames shows up as gaps of 27 or 28.
        EXPECT_GE(drops[i] - drops[i - 1], 27);
        EXPECT_LE(drops[i] - drops[i - 1], 28);
    }
    // The last cloud lives its whole life after the dropper has gone.
    EXPECT_EQ(lastBack, drops.back() + static_cast<int>(std::ceil(tmpl->lifeTime * 60)));
    // The dropper's own time is 3.13 * 60 = 187.8, so 188 frames.
    EXPECT_GT(lastBack, static_cast<int>(std::ceil(n.duration * 60)));
}

TEST_F(SkillTriggerTest, TheRingHurtsOnEveryEntryAndEachEnemyInIt) {
    Duel(SkillType::FIRERING, 1);
    AddRed2(away + eng::Vec3{0, 3, 0});
    blue->UseSkill();
    const float damage = static_cast<float>(Damage(SkillType::FIRERING, 1));
    const eng::Vec3 inside = bluePlace + eng::Vec3{1.2f, 0, 0};
    MoveTo(red, inside);
    Frames(10);  // staying inside hurts once
    EXPECT_FLOAT_EQ(Hurt(red), damage);
    MoveTo(red, away);
    // Red needs a step outside the ring; without it both moves would fall between two steps and
    // there would be no second entry to count.
    Frames(1);
    MoveTo(red, inside);
    MoveTo(red2, bluePlace + eng::Vec3{-1.2f, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Hurt(red), 2 * damage);
    EXPECT_FLOAT_EQ(Hurt(red2), damage);
    // One sound for each hit: two entries by red and one by red2.
    EXPECT_EQ(Played("skill_firering_hit"), 3);
    EXPECT_EQ(manager->liveCount(), 1);  // the ring stays
}

TEST_F(SkillTriggerTest, AMineHurtsOneEnemyAndIsDisarmedAtOnce) {
    Duel(SkillType::MINE, 1);
    AddRed2(away + eng::Vec3{0, 3, 0});
    blue->UseSkill();
    ASSERT_EQ(manager->liveCount(), 1);
    // Blue leaves the spot first, so the two enemies meet the mine without blue standing on it.
    MoveTo(blue, {-4, 6, 0});
    Frames(1);
    MoveTo(red, bluePlace + eng::Vec3{0.6f, 0, 0});
    MoveTo(red2, bluePlace + eng::Vec3{-0.6f, 0, 0});
    Frames(1);
    const float damage = static_cast<float>(Damage(SkillType::MINE, 1));
    EXPECT_FLOAT_EQ(Hurt(red) + Hurt(red2), damage);
    EXPECT_TRUE(Hurt(red) == 0 || Hurt(red2) == 0);
    // Touching it again later hurts nobody; it is gone 1 s after going off.
    MoveTo(red, away);
    MoveTo(red2, away + eng::Vec3{0, 3, 0});
    Frames(1);
    MoveTo(red, bluePlace);
    MoveTo(red2, bluePlace + eng::Vec3{0, 0.5f, 0});
    // One second is 60 frames from the step in which the mine went off, and the step spent away
    // from it has already used one.
    EXPECT_EQ(FramesUntil([&] { return manager->liveCount() == 0; }, 120), 60 - 1);
    EXPECT_FLOAT_EQ(Hurt(red) + Hurt(red2), damage);
}

TEST_F(SkillTriggerTest, AnExpiredMineShowsItsEffectForTwoSecondsAndHurtsNobody) {
    Duel(SkillType::MINE, 1);
    IFighterSkills::Numbers n;
    manager->GetSkillNumbers(SkillType::MINE, 1, n);
    // Placing the mine by hand instead of through UseSkill gives the test the object itself, which
    // it needs to read armed() and the Fizzle child.
    eng::GameObject* placed = manager->CreateSkillItem(SkillType::MINE);  // as the fighter places it
    placed->SetPosition(bluePlace);
    manager->RunSkill(placed, SkillType::MINE, 1, *blue, nullptr);
    auto* m = placed->GetComponent<SkillMine>();
    MoveTo(blue, {-4, 6, 0});
    const int expiry = static_cast<int>(std::ceil(n.duration * 60));
    // Stopping one frame short and then stepping once pins the disarming to an exact frame. The
    // duration is rounded up because a part of a frame still takes a whole step.
    Frames(expiry - 1);
    EXPECT_TRUE(m->armed());
    Frames(1);
    EXPECT_FALSE(m->armed());
    EXPECT_TRUE(placed->FindChild("Fizzle")->activeSelf());
    MoveTo(red, bluePlace);
    // The 120 frames are counted from the expiry step, with red standing on the spot all that
    // time; 200 is only the limit of the wait.
    EXPECT_EQ(FramesUntil([&] { return manager->liveCount() == 0; }, 200), 120);
    EXPECT_FLOAT_EQ(Hurt(red), 0);
}

}  // namespace
