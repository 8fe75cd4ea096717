#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

struct Shapes {
    TestWorld t;
    eng::ColliderShape Box(eng::Vec3 at, eng::Vec2 size, float rotation = 0) {
        eng::GameObject* g = t.world.CreateObject("Box");
        g->SetLocalPosition(at);
        g->SetLocalRotation(rotation);
        g->AddComponent<eng::BoxCollider>()->SetSize(size);
        return eng::ColliderShape::InWorld(*g->GetComponent<eng::BoxCollider>());
    }
    eng::ColliderShape Circle(eng::Vec3 at, float radius) {
        eng::GameObject* g = t.world.CreateObject("Circle");
        g->SetLocalPosition(at);
        g->AddComponent<eng::CircleCollider>()->SetRadius(radius);
        return eng::ColliderShape::InWorld(*g->GetComponent<eng::CircleCollider>());
    }
};

}  // namespace

// The quick box test in front of the exact one must never rule out a pair that touches.
TEST(ColliderShape, TouchingShapesOverlapAndNearOnesWhoseBoxesMeetDoNot) {
    Shapes s;
    const auto left = s.Box({0, 0, 0}, {1, 1});
    EXPECT_TRUE(left.Overlaps(s.Box({1, 0, 0}, {1, 1})));        // edge to edge
    EXPECT_TRUE(left.Overlaps(s.Box({1, 1, 0}, {1, 1})));        // corner to corner
    EXPECT_TRUE(left.Overlaps(s.Circle({1, 0, 0}, 0.5f)));       // circle on the edge
    EXPECT_FALSE(left.Overlaps(s.Box({1.1f, 0, 0}, {1, 1})));    // a gap
    EXPECT_FALSE(left.Overlaps(s.Box({50, 0, 0}, {1, 1})));      // far away
    // The boxes around these meet; the shapes themselves do not.
    EXPECT_FALSE(left.Overlaps(s.Circle({0.9f, 0.9f, 0}, 0.5f)));
    EXPECT_FALSE(left.Overlaps(s.Box({1.2f, 1.2f, 0}, {1, 1}, 45)));
}
