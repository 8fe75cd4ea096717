#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

TEST(LateComponentTest, ComponentAddedToADestroyedObjectNeverRuns) {
    struct Counter : eng::Component {
        int* calls;
        explicit Counter(int* c) : calls(c) {}
        void Awake() override { ++*calls; }
        void Update() override { ++*calls; }
    };
    TestWorld t;
    int calls = 0;
    auto* g = t.world.CreateObject("Gone");
    t.world.DestroyImmediate(g);
    eng::WeakRef<eng::Component> late(g->AddComponent<Counter>(&calls));
    EXPECT_FALSE(late);
    t.Frames(3);  // the object's memory goes at the first frame end; nothing may touch it after
    EXPECT_EQ(calls, 0);
}
