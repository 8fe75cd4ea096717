// The skills the fighter keeps as a state, with the shipped numbers: the decoy, the AT field and
// the thorns; and a state that outlasts its cooldown.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/SkillFixture.h"
#include "engine/physics/Collision.h"

namespace {

struct SkillStateTest : ::testing::Test, SkillFixture {
    PlayHitInfo HitAt(PlayCharacter* f) {
        PlayHitInfo h;
        h.hitPoint = f->gameObject().position();
        return h;
    }
    eng::Collision ContactWith(PlayCharacter* other) {
        eng::Collision c;
        c.gameObject = &other->gameObject();
        c.tag = other->gameObject().tag();
        c.point = other->gameObject().position().xy();
        return c;
    }
};

TEST_F(SkillStateTest, ADecoySwallowsOneHitLeavesItsFigureAndArmsAWholeBonus) {
    Duel(SkillType::DECOY, 1);
    blue->UseSkill();
    EXPECT_EQ(manager->liveCount(), 0);  // no object until it is spent
    const eng::Vec3 before = blue->gameObject().position();
    blue->Attacked(red, 1000, HitAt(blue));  // even a knock-out
    EXPECT_FLOAT_EQ(Hurt(blue), 0);
    EXPECT_FALSE(blue->decoyOn());
    EXPECT_FLOAT_EQ(blue->gameObject().position().y, before.y + 2);
    EXPECT_EQ(blue->damageBonusValue(), 12);  // 10 x 128% = 12.8
    EXPECT_EQ(manager->liveCount(), 1);
    EXPECT_EQ(Played("skill_decoy_on"), 1);
    EXPECT_EQ(FramesUntil([&] { return manager->liveCount() == 0; }, 120), 60);
    blue->Attacked(red, 5, HitAt(blue));
    EXPECT_FLOAT_EQ(Hurt(blue), 5);
}

TEST_F(SkillStateTest, TheFieldTakesItsWholeReduceOffEveryHit) {
    Duel(SkillType::AT_FIELD, 1);
    IFighterSkills::Numbers n;
    manager->GetSkillNumbers(SkillType::AT_FIELD, 1, n);
    ASSERT_NEAR(n.reduce, 30.9f, 1e-4f);
    blue->UseSkill();
    struct Case {
        float hit, hurtAfter;
    } cases[] = {{50, 20}, {25, 20}, {31, 21}};  // 25 - 30 takes nothing
    for (const Case& c : cases) {
        blue->Attacked(red, c.hit, HitAt(blue));
        EXPECT_FLOAT_EQ(Hurt(blue), c.hurtAfter) << c.hit;
    }
    EXPECT_NE(blue->atField(), nullptr);  // not used up by hits
}

TEST_F(SkillStateTest, ThornsHurtTheFirstEnemyBumpedIntoOnly) {
    Duel(SkillType::THORNS, 1);
    blue->UseSkill();
    ASSERT_NE(blue->thorns(), nullptr);
    ASSERT_FALSE(blue->collisionLocked());
    blue->OnContact(ContactWith(red));
    EXPECT_FLOAT_EQ(Hurt(red), 12);
    EXPECT_EQ(blue->thorns(), nullptr);
    EXPECT_EQ(manager->liveCount(), 0);
    Frames(30);
    blue->OnContact(ContactWith(red));
    EXPECT_FLOAT_EQ(Hurt(red), 12);
}

// The field lasts longer than its cooldown: used again the moment it is ready, the new field
// is not ended by the first one's timer, and no field is left behind.
TEST_F(SkillStateTest, AFieldUsedAgainBeforeItEndsKeepsTheNewOneForItsWholeTime) {
    Duel(SkillType::AT_FIELD, 1);
    IFighterSkills::Numbers n;
    manager->GetSkillNumbers(SkillType::AT_FIELD, 1, n);
    ASSERT_GT(n.duration, static_cast<float>(n.coolTime));
    const int lasts = static_cast<int>(std::ceil(n.duration * 60));
    blue->UseSkill();
    ASSERT_NE(blue->atField(), nullptr);
    const int ready = FramesUntil([&] { return blue->IsSkillEanble(); }, 60 * 10);
    ASSERT_GT(ready, 0);
    ASSERT_LT(ready, lasts);
    blue->UseSkill();
    EXPECT_EQ(manager->liveCount(), 1);
    Frames(lasts - ready + 1);  // past the first field's end
    EXPECT_NE(blue->atField(), nullptr);
    EXPECT_EQ(FramesUntil([&] { return blue->atField() == nullptr; }, lasts), ready - 1);
    EXPECT_EQ(manager->liveCount(), 0);
}

TEST_F(SkillStateTest, RingsOutlastingTheirCooldownAllGoBack) {
    Duel(SkillType::FIRERING, 1);
    IFighterSkills::Numbers n;
    manager->GetSkillNumbers(SkillType::FIRERING, 1, n);
    ASSERT_GT(n.duration, static_cast<float>(n.coolTime));
    int most = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_GT(FramesUntil([&] { return blue->IsSkillEanble(); }, 60 * 10), 0);
        blue->UseSkill();
        most = std::max(most, manager->liveCount());
    }
    EXPECT_EQ(most, 2);
    EXPECT_GT(FramesUntil([&] { return manager->liveCount() == 0; }, 60 * 10), 0);
}

}  // namespace

namespace {

TEST_F(SkillStateTest, ARoundResetHandsAHeldFieldOnWithoutTheFirstHolderTakingItBack) {
    Duel(SkillType::AT_FIELD, 1, SkillType::AT_FIELD);
    blue->UseSkill();
    eng::GameObject* field = blue->atField();
    ASSERT_NE(field, nullptr);
    manager->FreeAllocList();  // the round reset pools every live instance
    red->UseSkill();
    ASSERT_EQ(red->atField(), field) << "the pool hands the same object to the next user";
    blue->SetStart(0);  // blue's own clean-up must leave red's field alone
    EXPECT_EQ(red->atField(), field);
    EXPECT_TRUE(field->activeInHierarchy());
    EXPECT_EQ(field->parent(), &red->gameObject());
}

}  // namespace
