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

// Two circles are settled by the distance of their centres, except within a hair of touching:
// every pair must come out as the general shape test says, at arena sizes and far beyond them.
TEST(ColliderShape, CirclesOverlapExactlyAsTheGeneralTestSays) {
    struct Case {
        float x, y, r1, r2;
    };
    const Case cases[] = {
        {1.0f, 0, 0.5f, 0.5f},          // touching
        {1.0f + 1e-6f, 0, 0.5f, 0.5f},  // a gap inside the test's own tolerance
        {1.0f + 1e-5f, 0, 0.5f, 0.5f},  // a gap just beyond it
        {1.0f - 1e-5f, 0, 0.5f, 0.5f},  // just into each other
        {1.0005f, 0, 0.5f, 0.5f},       // inside the hair
        {0.9995f, 0, 0.5f, 0.5f},
        {1.001f, 0, 0.5f, 0.5f},        // at the edges of the hair
        {0.999f, 0, 0.5f, 0.5f},
        {0.6f, 0.8f, 0.5f, 0.5f},       // touching at a slant
        {0.3f, 0.2f, 0.25f, 0.45f},     // deep
        {0, 0, 0.3f, 0.3f},             // one centre on the other
        {3.0f, 2.0f, 0.25f, 0.45f},     // apart, boxes apart
        {0.75f, 0.75f, 0.5f, 0.5f},     // apart, boxes meet
        {0.002f, 0, 0.001f, 0.001f},    // the smallest circles, touching
        {20000.0f, 0, 10000.0f, 10000.0f},
        {20000.0f + 0.004f, 0, 10000.0f, 10000.0f},
        {20003.0f, 0, 10000.0f, 10000.0f},
        {19980.0f, 0, 10000.0f, 10000.0f},  // the hair grows with the circles
        {20020.0f, 0, 10000.0f, 10000.0f},
    };
    Shapes s;
    for (const Case& c : cases) {
        for (const eng::Vec3 from : {eng::Vec3(0, 0, 0), eng::Vec3(-7.3f, 4.1f, 0), eng::Vec3(5000, -3000, 0)}) {
            const auto a = s.Circle(from, c.r1);
            const auto b = s.Circle(from + eng::Vec3(c.x, c.y, 0), c.r2);
            const bool general = b2TestOverlap(&a.shape(), 0, &b.shape(), 0, a.transform(), b.transform());
            EXPECT_EQ(a.Overlaps(b), general) << c.x << "," << c.y << " r " << c.r1 << "+" << c.r2 << " from " << from.x;
            EXPECT_EQ(b.Overlaps(a), general) << c.x << "," << c.y << " r " << c.r1 << "+" << c.r2 << " from " << from.x;
        }
    }
}
