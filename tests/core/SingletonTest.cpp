/*
 * Checks two base templates that give a manager type one instance per world, reached through
 * instance(). The lookup returns a manager already present in the current world, otherwise makes
 * an object for a new one, and after the world has quit gives null and logs. A second manager of
 * the same type removes itself. The fakes add nothing but an init counter, so what the tests see
 * comes from the base templates.
 */
#include <gtest/gtest.h>

#include "core/Immortal.h"
#include "core/SceneSingleton.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace fakes {

class FakeSceneManager : public SceneSingleton<FakeSceneManager> {};
// A second type beside the first, to see whether the place remembered for one type can lead to the
// wrong entry when the other's goes away.
class FakeOtherManager : public SceneSingleton<FakeOtherManager> {};
class FakeImmortalManager : public Immortal<FakeImmortalManager> {
public:
    void OnInit() override { ++inits; }
    int inits = 0;
};

}  // namespace fakes

TEST(SingletonTest, CreatesOnFirstUseNamedAfterTheType) {
    TestWorld t;
    EXPECT_FALSE(fakes::FakeSceneManager::IsInstance());
    auto* m = fakes::FakeSceneManager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "fakes::FakeSceneManager");
    EXPECT_EQ(fakes::FakeSceneManager::instance(), m);
    EXPECT_TRUE(fakes::FakeSceneManager::IsInstance());
}

TEST(SingletonTest, DuplicateRemovesItsWholeObjectAtOnceAndKeepsTheFirst) {
    TestWorld t;
    auto* first = t.world.CreateObject("First")->AddComponent<fakes::FakeSceneManager>();
    auto* dupObject = t.world.CreateObject("Second");
    auto* dupChild = t.world.CreateObject("Child", dupObject);
    // Weak references turn false once their object is destroyed; the raw pointers could no longer
    // be read at that point.
    eng::WeakRef<eng::GameObject> dupRef(dupObject), childRef(dupChild);
    // The component destroys its own object, child included, during this very call, so the
    // returned pointer is not kept.
    dupObject->AddComponent<fakes::FakeSceneManager>();
    EXPECT_FALSE(dupRef) << "destroyed immediately, not at frame end";
    EXPECT_FALSE(childRef);
    EXPECT_EQ(fakes::FakeSceneManager::instance(), first);
    t.Frames(1);
    EXPECT_EQ(fakes::FakeSceneManager::instance(), first);
}

// Each type remembers where in the world's list it was found last: a list that shifted, or
// another world, must not mislead it.
TEST(SingletonTest, FoundAgainAfterTheListChangesAndInAnotherWorld) {
    TestWorld t;
    auto* first = fakes::FakeSceneManager::instance();
    auto* other = fakes::FakeOtherManager::instance();
    // Asked again while nothing has changed, so that a place is remembered before the list shifts.
    EXPECT_EQ(fakes::FakeOtherManager::instance(), other);
    t.world.DestroyImmediate(&first->gameObject());  // the other one's entry moves down
    EXPECT_EQ(fakes::FakeOtherManager::instance(), other);
    auto* again = fakes::FakeSceneManager::instance();  // made anew, listed after the other one
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(fakes::FakeSceneManager::instance(), again);
    EXPECT_EQ(fakes::FakeOtherManager::instance(), other);
    {
        TestWorld inner;  // current while it lives, with its own managers
        auto* innerOther = fakes::FakeOtherManager::instance();
        ASSERT_NE(innerOther, nullptr);
        EXPECT_NE(innerOther, other);
        EXPECT_EQ(&innerOther->world(), &inner.world);
        EXPECT_EQ(fakes::FakeOtherManager::instance(), innerOther);
    }
    // The inner world has ended and the outer one is current again, so what was found in the inner
    // one must not be returned here.
    EXPECT_EQ(fakes::FakeOtherManager::instance(), other);
}

TEST(SingletonTest, FindsAnObjectInTheScreenBeforeCreating) {
    TestWorld t;
    auto* existing = t.world.CreateObject("Placed")->AddComponent<fakes::FakeSceneManager>();
    EXPECT_EQ(fakes::FakeSceneManager::instance(), existing);
    // An object made by instance() would carry the type's name, so finding none shows that the
    // placed manager was used and nothing was created beside it.
    EXPECT_EQ(t.world.Find("fakes::FakeSceneManager"), nullptr);
}

TEST(SingletonTest, AfterQuitNothingIsCreatedAndEachAccessLogs) {
    TestWorld t;
    t.world.Quit();
    eng::LogCapture log;
    EXPECT_EQ(fakes::FakeImmortalManager::instance(), nullptr);
    // The second call must fail and log just like the first, which gives the count of 2.
    EXPECT_EQ(fakes::FakeImmortalManager::instance(), nullptr);
    EXPECT_EQ(log.Count("Immortal Instance Init ERROR - fakes::FakeImmortalManager"), 2);
    EXPECT_FALSE(fakes::FakeImmortalManager::CheckInstance());
    EXPECT_EQ(fakes::FakeSceneManager::instance(), nullptr);
    EXPECT_TRUE(log.Contains("SceneSingleton Instance Init ERROR - fakes::FakeSceneManager"));
}

TEST(SingletonTest, ImmortalSurvivesScreenLoadsAndInitsOnce) {
    TestWorld t;
    auto* m = fakes::FakeImmortalManager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->inits, 1);
    t.world.LoadScreen("Boot");
    t.Frames(1);
    // The same pointer and a count still at 1 show that the manager was neither rebuilt nor
    // initialised again by the load.
    EXPECT_EQ(fakes::FakeImmortalManager::instance(), m);
    EXPECT_EQ(m->inits, 1);
}
