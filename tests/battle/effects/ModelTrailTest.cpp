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
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

}  // namespace
