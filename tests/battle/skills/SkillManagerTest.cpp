/*
 * Checks the level lookup by itself, then the skill manager with the shipped templates. The
 * manager tests follow an instance round its cycle: CreateSkillItem hands it out active and live,
 * and ReturnSkillItem or FreeAllocList puts it back inactive under the manager, ready for reuse.
 * Live and pooled counts together show that no object is lost or held twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skills/SkillFixture.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillLevelValue.h"
#include "data/tables/TableManager.h"
#include "data/tables/TableSkillEnemyInfo.h"
#include "engine/util/Log.h"

namespace {

// An outside level falls back to the first entry and is not clamped to the nearest: level 4 of
// three gives 100, not 150. Percent scales a base by the entry, so 10 at level 2 becomes 12.5.
TEST(SkillLevelValue, ALevelOutsideTheListCountsAsLevelOne) {
    const std::vector<float> list{100, 125, 150};
    struct Case {
        int lv;
        float entry;
    } cases[] = {{1, 100}, {2, 125}, {3, 150}, {0, 100}, {-2, 100}, {4, 100}, {99, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_FLOAT_EQ(SkillLevelValue::Entry(list, c.lv), c.entry);
        EXPECT_FLOAT_EQ(SkillLevelValue::Percent(10, list, c.lv), 10 * c.entry * 0.01f);
    }
    EXPECT_EQ(SkillLevelValue::Entry(std::vector<int>{3, 4}, 2), 4);
    EXPECT_EQ(SkillLevelValue::Entry(std::vector<int>{3, 4}, 3), 3);
    EXPECT_FLOAT_EQ(SkillLevelValue::Entry(std::vector<float>{}, 1), 0);  // never an out-of-range read
}

// The test framework builds a new fixture for each test, so every test starts with its own
// manager.
struct SkillManagerTest : ::testing::Test, SkillFixture {};

// NONE is left out because it has no template. A new kind is covered by the loops below once it is
// listed here.
constexpr SkillType kAllKinds[] = {SkillType::CHAINHOOK, SkillType::FIRERING, SkillType::FART,
                                   SkillType::DOUBLEJUMP, SkillType::MINE,     SkillType::DECOY,
                                   SkillType::FORCE,     SkillType::AT_FIELD, SkillType::THORNS};

TEST_F(SkillManagerTest, EveryKindHasOneTemplateWithLevelValuesAndAnAIRowPerLevel) {
    for (SkillType kind : kAllKinds) {
        const int no = static_cast<int>(kind);
        SCOPED_TRACE(no);
        eng::GameObject* t = manager->GetSkill_Info(kind);
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->activeSelf());  // the template never runs
        EXPECT_EQ(t->GetComponent<Skill>()->GetSkillType(), kind);
        IFighterSkills::Numbers lv1, lv2, lv0, lv6;
        ASSERT_TRUE(manager->GetSkillNumbers(kind, 1, lv1));
        manager->GetSkillNumbers(kind, 2, lv2);
        manager->GetSkillNumbers(kind, 0, lv0);
        manager->GetSkillNumbers(kind, 6, lv6);
        EXPECT_GT(lv1.coolTime, 0);
        // Kinds differ in which of the three numbers they use, so the sum is tested: it must be
        // above zero and must change from level 1 to level 2.
        EXPECT_GT(lv1.damage + lv1.duration + lv1.reduce, 0);
        EXPECT_NE(lv1.damage + lv1.duration + lv1.reduce, lv2.damage + lv2.duration + lv2.reduce);
        // Levels 0 and 6 lie just outside the range 1 to 5 and must both read as level 1.
        for (const auto& outside : {lv0, lv6}) {
            EXPECT_FLOAT_EQ(outside.damage, lv1.damage);
            EXPECT_FLOAT_EQ(outside.duration, lv1.duration);
            EXPECT_FLOAT_EQ(outside.reduce, lv1.reduce);
        }
        for (int aiLv = 1; aiLv <= 5; ++aiLv) EXPECT_NE(TableManager::instance()->GetEnemySkillInfo(no, aiLv), nullptr);
    }
    // Asking for no skill fails quietly: false, a null object, and nothing counted as live.
    IFighterSkills::Numbers none;
    EXPECT_FALSE(manager->GetSkillNumbers(SkillType::NONE, 1, none));
    EXPECT_EQ(manager->CreateSkillItem(SkillType::NONE), nullptr);
    EXPECT_EQ(manager->liveCount(), 0);
}

TEST_F(SkillManagerTest, EveryShippedSkillMakesACleanCopy) {
    // The capture has to be in place before the first copy is made, or its lines would be missed.
    eng::LogCapture log;
    for (SkillType kind : kAllKinds) manager->ReturnSkillItem(manager->CreateSkillItem(kind));
    // A copy says its activation sound (a "sound: " line) and nothing else.
    std::vector<std::string> other;
    for (const auto& line : log.Lines())
        if (!line.starts_with("sound: ")) other.push_back(line);
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(other.empty()) << other.front();
}

TEST_F(SkillManagerTest, APoolGrowsOnlyWhenTwoInstancesOfAKindAreLive) {
    eng::GameObject* a = manager->CreateSkillItem(SkillType::MINE);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    manager->ReturnSkillItem(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &manager->gameObject());
    // The pool holds one mine, so the same object must come back, switched on again.
    EXPECT_EQ(manager->CreateSkillItem(SkillType::MINE), a);
    EXPECT_TRUE(a->activeSelf());
    // The first mine is still out, so the pool is empty and a second object has to be made.
    eng::GameObject* b = manager->CreateSkillItem(SkillType::MINE);
    EXPECT_NE(b, a);
    EXPECT_EQ(manager->liveCount(), 2);
    manager->ReturnSkillItem(a);
    manager->ReturnSkillItem(b);
    EXPECT_EQ(manager->pooledCount(SkillType::MINE), 2);
}

TEST_F(SkillManagerTest, AnInstanceReturnedTwiceIsNeverHandedOutTwice) {
    eng::GameObject* a = manager->CreateSkillItem(SkillType::AT_FIELD);
    manager->ReturnSkillItem(a);
    manager->ReturnSkillItem(a);  // say a round reset, then the fighter's own clean-up
    // The second return must add nothing. A duplicate entry would give two users the same object.
    EXPECT_EQ(manager->pooledCount(SkillType::AT_FIELD), 1);
    eng::GameObject* first = manager->CreateSkillItem(SkillType::AT_FIELD);
    eng::GameObject* second = manager->CreateSkillItem(SkillType::AT_FIELD);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    // An object that was never handed out still goes to the pool.
    manager->ReturnSkillItem(second);
    // The first instance is still live, so the pool holds just the second.
    EXPECT_EQ(manager->pooledCount(SkillType::AT_FIELD), 1);
}

TEST_F(SkillManagerTest, FreeAllocListLeavesEveryInstanceInactiveUnderTheManager) {
    manager->FreeAllocList();  // nothing live: nothing happens
    EXPECT_EQ(manager->liveCount(), 0);
    std::vector<eng::GameObject*> made;
    for (SkillType kind : kAllKinds) made.push_back(manager->CreateSkillItem(kind));
    // One instance is hung under a fighter, as a worn skill would be, to show that freeing also
    // moves it back under the manager.
    made.front()->SetParent(&blue->gameObject());
    manager->FreeAllocList();
    EXPECT_EQ(manager->liveCount(), 0);
    for (eng::GameObject* g : made) {
        EXPECT_FALSE(g->activeSelf());
        EXPECT_EQ(g->parent(), &manager->gameObject());
    }
}

TEST_F(SkillManagerTest, EveryActivationPlaysTheActivationSound) {
    // Forgets clips recorded during set-up, so the count covers the two activations below.
    audio->Clear();
    eng::GameObject* a = manager->CreateSkillItem(SkillType::THORNS);
    manager->ReturnSkillItem(a);
    manager->CreateSkillItem(SkillType::THORNS);  // the pooled one again
    // One for the new object and one for the reused one: the sound belongs to activation, not to
    // creation.
    EXPECT_EQ(Played("skill_thorns_on"), 2);
}

}  // namespace
