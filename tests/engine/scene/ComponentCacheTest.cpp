#include <gtest/gtest.h>

#include "engine/scene/ComponentCache.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

struct Mark : eng::Component {};
struct Other : eng::Component {};

}  // namespace

// The kept component is always the one GetComponent would give: the first live one of its
// object, found again once it is destroyed, found when one is added after none was there, and
// another object's when asked about another object.
TEST(ComponentCacheTest, AnswersAsGetComponentWhateverTheObjectGoesThrough) {
    TestWorld t;
    eng::GameObject* a = t.world.CreateObject("A");
    eng::GameObject* b = t.world.CreateObject("B");
    eng::ComponentCache<Mark> cache;
    a->AddComponent<Other>();
    EXPECT_EQ(cache.Of(a), nullptr);
    EXPECT_EQ(cache.Of(nullptr), nullptr);
    Mark* first = a->AddComponent<Mark>();
    EXPECT_EQ(cache.Of(a), first) << "added after none was there";
    Mark* second = a->AddComponent<Mark>();
    EXPECT_EQ(cache.Of(a), first) << "the first stays first";
    Mark* onB = b->AddComponent<Mark>();
    EXPECT_EQ(cache.Of(b), onB);
    EXPECT_EQ(cache.Of(a), first);
    t.world.Destroy(first);
    t.world.Step();
    EXPECT_EQ(cache.Of(a), second) << "the first one is gone";
    EXPECT_EQ(cache.Of(a), a->GetComponent<Mark>());
    t.world.DestroyImmediate(a);
    EXPECT_EQ(cache.Of(a), nullptr) << "the object is torn down";
    t.world.Step();
    // A new object may take the freed one's address; it is asked about afresh.
    eng::GameObject* c = t.world.CreateObject("C");
    Mark* onC = c->AddComponent<Mark>();
    EXPECT_EQ(cache.Of(c), onC);
}
