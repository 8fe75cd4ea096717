/*
 * Checks a pool that lends out game objects by name: a request either hands back a stored object
 * or copies the template passed in. The tests build a TestWorld before they ask for the pool, take
 * objects with GetItem and give them back with ReturnItem, while StoredCount shows what lies
 * waiting in between. They pin down which object comes out, where it sits in the scene, and what
 * happens on repeated, null or destroyed input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/InstancePool.h"
#include "engine/scene/Templates.h"
#include "support/TestWorld.h"

namespace {

eng::GameObject* Template(TestWorld& t) {
    auto* g = eng::Templates::InstantiateJson(t.world, nlohmann::json::parse(R"({"name": "HPItem", "position": [1, 2, 0]})"));
    // Moves the object off its loaded place (1, 2, 0), so a copy that took its values from the
    // JSON instead of from the live template would fail the position check.
    g->SetPosition({5, 6, 0});
    g->SetLocalRotation(30);
    return g;
}

}  // namespace

TEST(InstancePoolTest, GetWithoutReturnsMakesCopiesNamedLikeTheTemplateAtItsPlace) {
    TestWorld t;
    auto* pool = InstancePool::instance();
    eng::GameObject* tmpl = Template(t);
    eng::GameObject* a = pool->GetItem(tmpl);
    eng::GameObject* b = pool->GetItem(tmpl);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, tmpl);
    for (auto* g : {a, b}) {
        EXPECT_EQ(g->name(), "HPItem");
        EXPECT_EQ(g->parent(), nullptr);
        EXPECT_TRUE(g->activeSelf());
        EXPECT_EQ(g->position(), (eng::Vec3{5, 6, 0}));
        EXPECT_EQ(g->rotation(), 30);
    }
}

TEST(InstancePoolTest, ReturnedObjectIsHiddenUnderThePoolAndHandedOutAgainThere) {
    TestWorld t;
    auto* pool = InstancePool::instance();
    eng::GameObject* tmpl = Template(t);
    eng::GameObject* a = pool->GetItem(tmpl);
    // Leaves the template's place, so the later check can tell a kept position from a reset to (5,
    // 6, 0).
    a->SetPosition({9, 9, 0});
    pool->ReturnItem(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool->gameObject());
    EXPECT_EQ(pool->StoredCount("HPItem"), 1);

    eng::GameObject* again = pool->GetItem(tmpl);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), &pool->gameObject());  // the pool never re-parents
    EXPECT_EQ(again->position(), (eng::Vec3{9, 9, 0}));  // the caller places it
    EXPECT_EQ(pool->StoredCount("HPItem"), 0);
}

TEST(InstancePoolTest, ObjectsOfTheSameNameShareOneListAndAreHandedOutFirstInFirstOut) {
    TestWorld t;
    auto* pool = InstancePool::instance();
    eng::GameObject* tmpl = Template(t);
    eng::GameObject* other = eng::Templates::InstantiateJson(t.world, nlohmann::json::parse(R"({"name": "HPItem"})"));
    eng::GameObject* a = pool->GetItem(tmpl);
    eng::GameObject* b = pool->GetItem(other);
    pool->ReturnItem(a);
    pool->ReturnItem(b);
    // a went in first and so comes out first, although it was copied from tmpl and is asked for
    // through other: only the name decides.
    EXPECT_EQ(pool->GetItem(other), a);
    EXPECT_EQ(pool->GetItem(tmpl), b);
}

TEST(InstancePoolTest, SecondReturnOfOneObjectAndDestroyedStoredObjectsAreHarmless) {
    TestWorld t;
    auto* pool = InstancePool::instance();
    eng::GameObject* tmpl = Template(t);
    eng::GameObject* a = pool->GetItem(tmpl);
    pool->ReturnItem(a);
    pool->ReturnItem(a);  // twice would hand one object to two users
    EXPECT_EQ(pool->StoredCount("HPItem"), 1);
    EXPECT_EQ(pool->GetItem(tmpl), a);
    // The one stored entry was used up by the line before, so this call has to make a fresh copy.
    EXPECT_NE(pool->GetItem(tmpl), a);

    eng::GameObject* b = pool->GetItem(tmpl);
    pool->ReturnItem(b);
    // Destroyed while the pool still lists it: the next GetItem must pass over the dead entry and
    // come back with a live object.
    t.world.DestroyImmediate(b);
    eng::GameObject* c = pool->GetItem(tmpl);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->destroyed());
    pool->ReturnItem(nullptr);
    EXPECT_EQ(pool->GetItem(nullptr), nullptr);
}

TEST(InstancePoolTest, ObjectPlacedInsideAScreenTreeServesAsATemplate) {
    TestWorld t;
    auto* lobby = eng::Templates::InstantiateJson(t.world, nlohmann::json::parse(R"({"name": "Lobby",
        "children": [{"name": "Roulette", "children": [{"name": "RouletteItem", "active": false,
                      "children": [{"name": "Icon"}]}]}]})"));
    // The template is switched off itself and sits two levels down, yet its copy must come out
    // active, without a parent and with its child Icon.
    eng::GameObject* tmpl = lobby->FindChild("Roulette/RouletteItem");
    ASSERT_NE(tmpl, nullptr);
    eng::GameObject* copy = InstancePool::instance()->GetItem(tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "RouletteItem");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NE(copy->FindChild("Icon"), nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
}
