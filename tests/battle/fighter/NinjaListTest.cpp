/*
 * Checks the registry that hands out fighter models by number, takes them back into pools kept by
 * name, and looks up HP. GetNinja goes through the pool, while CreateNinja bypasses it. The last
 * test loads the shipped models in turn and expects a silent log.
 */
#include <gtest/gtest.h>

#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "battle/fighter/NinjaProperty.h"
#include "engine/scene/Templates.h"
#include "flow/GameComponents.h"
#include "support/TestWorld.h"

namespace {

struct RegistryFixture : TestWorld {
    NinjaList* list;
    RegistryFixture() {
        RegisterGameComponents();
        list = eng::Templates::Instantiate(world, "battle/NinjaList")->GetComponent<NinjaList>();
    }
};

TEST(NinjaList, GetAfterReturnHandsBackThatVeryCopySwitchedOn) {
    RegistryFixture f;
    eng::GameObject* a = f.list->GetNinja(3);
    eng::GameObject* b = f.list->GetNinja(3);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Ninja03");
    EXPECT_EQ(b->name(), "Ninja03");
    f.list->ReturnNinja(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &f.list->gameObject());
    f.list->ReturnNinja(a);  // twice: still one entry
    EXPECT_EQ(f.list->ninjaInstanceList["Ninja03"].size(), 1u);
    // The pool holds one entry, so this call empties it and the last call of the test has to make
    // a new copy.
    EXPECT_EQ(f.list->GetNinja(3), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(f.list->GetNinja(3), a);
}

TEST(NinjaList, CreatedCopiesAreSetUpSwitchedOffAndNeverPooled) {
    RegistryFixture f;
    eng::GameObject* m = f.list->CreateNinja(1);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->activeSelf());
    EXPECT_EQ(m->GetComponent<NinjaAnimation>()->animList.size(), 7u);  // woke once
    // An empty map shows that CreateNinja did not even leave an empty pool under the model's name.
    EXPECT_TRUE(f.list->ninjaInstanceList.empty());
    EXPECT_EQ(f.list->TotalNinjaCount(), 10);
}

TEST(NinjaList, HPOfACharacterAtALevelAndNumbersWithoutATemplate) {
    RegistryFixture f;
    EXPECT_EQ(f.list->GetNinjaHP(1, 1), 100);
    EXPECT_EQ(f.list->GetNinjaHP(1, 2), 108);
    EXPECT_EQ(f.list->GetNinjaHP(1, 0), 100);
    // Levels past the end of the list give its last value, so 99 and 10 agree.
    EXPECT_EQ(f.list->GetNinjaHP(1, 99), f.list->GetNinjaHP(1, 10));
    eng::LogCapture log;
    // Models are numbered 1 to 10, so 0 and 11 lie just outside the two ends.
    for (int bad : {0, -1, 11}) {
        EXPECT_EQ(f.list->GetNinja(bad), nullptr);
        EXPECT_EQ(f.list->CreateNinja(bad), nullptr);
        EXPECT_EQ(f.list->GetNinjaHP(bad, 1), 0);
    }
    EXPECT_TRUE(log.Contains("no model for character 11"));
}

TEST(NinjaList, EveryShippedModelLoadsCleanlyWithItsSevenClipsAndHP) {
    RegistryFixture f;
    // Created after the fixture, so messages from the set-up do not count.
    eng::LogCapture log;
    for (int no = 1; no <= f.list->TotalNinjaCount(); ++no) {
        eng::GameObject* m = f.list->GetNinja(no);
        ASSERT_NE(m, nullptr) << no;
        EXPECT_EQ(m->GetComponent<NinjaAnimation>()->animList.size(), 7u) << no;
        EXPECT_FALSE(m->GetComponent<NinjaProperty>()->HP.empty()) << no;
        EXPECT_TRUE(m->GetComponent<NinjaProperty>()->Trail) << no;
    }
    // The text after the check is evaluated on failure alone, when there is at least one line for
    // front() to return.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
