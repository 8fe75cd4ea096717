#include <gtest/gtest.h>

#include "core/Immortal.h"
#include "core/SceneSingleton.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

class FakeSceneManager : public SceneSingleton<FakeSceneManager> {};
class FakeImmortalManager : public Immortal<FakeImmortalManager> {
public:
    void OnInit() override { ++inits; }
    int inits = 0;
};

TEST(SingletonTest, CreatesOnFirstUseNamedAfterTheType) {
    TestWorld t;
    EXPECT_FALSE(FakeSceneManager::IsInstance());
    auto* m = FakeSceneManager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "FakeSceneManager");
    EXPECT_EQ(FakeSceneManager::instance(), m);
    EXPECT_TRUE(FakeSceneManager::IsInstance());
}

TEST(SingletonTest, DuplicateRemovesItsWholeObjectAtOnceAndKeepsTheFirst) {
    TestWorld t;
    auto* first = t.world.CreateObject("First")->AddComponent<FakeSceneManager>();
    auto* dupObject = t.world.CreateObject("Second");
    auto* dupChild = t.world.CreateObject("Child", dupObject);
    eng::WeakRef<eng::GameObject> dupRef(dupObject), childRef(dupChild);
    dupObject->AddComponent<FakeSceneManager>();
    EXPECT_FALSE(dupRef) << "destroyed immediately, not at frame end";
    EXPECT_FALSE(childRef);
    EXPECT_EQ(FakeSceneManager::instance(), first);
    t.Frames(1);
    EXPECT_EQ(FakeSceneManager::instance(), first);
}

TEST(SingletonTest, FindsAnObjectInTheScreenBeforeCreating) {
    TestWorld t;
    auto* existing = t.world.CreateObject("Placed")->AddComponent<FakeSceneManager>();
    EXPECT_EQ(FakeSceneManager::instance(), existing);
    EXPECT_EQ(t.world.Find("FakeSceneManager"), nullptr);
}

TEST(SingletonTest, AfterQuitNothingIsCreatedAndEachAccessLogs) {
    TestWorld t;
    t.world.Quit();
    eng::LogCapture log;
    EXPECT_EQ(FakeImmortalManager::instance(), nullptr);
    EXPECT_EQ(FakeImmortalManager::instance(), nullptr);
    EXPECT_EQ(log.Count("Immortal Instance Init ERROR - FakeImmortalManager"), 2);
    EXPECT_FALSE(FakeImmortalManager::CheckInstance());
    EXPECT_EQ(FakeSceneManager::instance(), nullptr);
    EXPECT_TRUE(log.Contains("SceneSingleton Instance Init ERROR - FakeSceneManager"));
}

TEST(SingletonTest, ImmortalSurvivesScreenLoadsAndInitsOnce) {
    TestWorld t;
    auto* m = FakeImmortalManager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->inits, 1);
    t.world.LoadScreen("Boot");
    t.Frames(1);
    EXPECT_EQ(FakeImmortalManager::instance(), m);
    EXPECT_EQ(m->inits, 1);
}
