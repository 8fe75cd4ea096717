#include <gtest/gtest.h>

#include "battle/effects/ModelTrail.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

// A model moving one unit a frame: its trail holds the newest points, oldest first, every one
// within the trail's time, and keeps holding the same number however long it runs.
TEST(ModelTrail, KeepsTheLastPointsOldestFirstHoweverLongItRuns) {
    TestWorld t;
    eng::GameObject* model = t.world.CreateObject("model");
    auto* trail = model->AddComponent<ModelTrail>();
    trail->time = 0.1f;
    size_t steady = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        model->SetPosition({static_cast<float>(frame), 0, 0});
        t.world.Step();
        const auto& points = trail->points();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.back().position.x, static_cast<float>(frame));
        EXPECT_LE(t.world.time().time() - points.front().at, trail->time) << frame;
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_EQ(points[i].position.x, points[i - 1].position.x + 1) << frame;
        if (frame == 20) steady = points.size();
        if (frame > 20) {
            EXPECT_EQ(points.size(), steady) << frame;
        }
    }
    EXPECT_GT(steady, 1u);
    EXPECT_LT(steady, 20u);

    // Made longer while running (its oldest point no longer where it began): it grows in order.
    trail->time = 1.0f;
    for (int frame = 201; frame <= 300; ++frame) {
        model->SetPosition({static_cast<float>(frame), 0, 0});
        t.world.Step();
    }
    const auto& points = trail->points();
    EXPECT_GT(points.size(), 50u);
    EXPECT_EQ(points.back().position.x, 300.0f);
    for (size_t i = 1; i < points.size(); ++i) ASSERT_EQ(points[i].position.x, points[i - 1].position.x + 1) << i;

    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
    model->SetPosition({301, 0, 0});
    t.world.Step();
    ASSERT_EQ(trail->points().size(), 1u) << "after Clear it starts again from the next point";
    EXPECT_EQ(trail->points().front().position.x, 301.0f);
}

}  // namespace
