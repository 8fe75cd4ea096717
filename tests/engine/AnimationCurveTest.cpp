#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"

using eng::AnimationCurve;
using eng::WrapMode;

TEST(AnimationCurveTest, DefaultTweenCurveIsTheStraightLineBetweenItsKeys) {
    // The tweens' default keys: slopes 1 make the Hermite segment a straight line.
    AnimationCurve c({{0, 0, 0, 1}, {1, 1, 1, 0}});
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(c.Evaluate(t), t, 1e-6f) << t;
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOut) {
    AnimationCurve c({{0, 0, 0, 0}, {2, 10, 0, 0}});
    EXPECT_NEAR(c.Evaluate(1), 5, 1e-5f);
    EXPECT_LT(c.Evaluate(0.2f), 1.0f);  // slow start: a straight line would give 1
    EXPECT_GT(c.Evaluate(1.8f), 9.0f);
}

TEST(AnimationCurveTest, EachWrapModeAfterTheLastKey) {
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // A line from (1, 0) to (3, 2): value = time - 1 inside the keys.
    const Case cases[] = {
        {WrapMode::Once, 5, 2},          {WrapMode::ClampForever, 5, 2}, {WrapMode::Default, 7, 2},
        {WrapMode::Loop, 3.5f, 0.5f},    {WrapMode::Loop, 6, 1},         {WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 7.25f, 1.75f},
    };
    for (const auto& k : cases) {
        AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);
        c.postWrapMode = k.mode;
        EXPECT_NEAR(c.Evaluate(k.time), k.expected, 1e-5f) << static_cast<int>(k.mode) << " at " << k.time;
    }
}

TEST(AnimationCurveTest, WrapBeforeTheFirstKeyUsesThePreMode) {
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);
    EXPECT_FLOAT_EQ(c.Evaluate(-4), 0);
    c.preWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(0.5f), 1.5f, 1e-5f);
    c.preWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(AnimationCurveTest, DegenerateCurvesGiveDefinedValues) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-1), 7);
    AnimationCurve sameTime({{1, 3, 0, 0}, {1, 5, 0, 0}});
    sameTime.postWrapMode = WrapMode::Loop;  // a zero span must not divide by zero
    EXPECT_TRUE(std::isfinite(sameTime.Evaluate(4)));
}

TEST(AnimationCurveTest, ReadsKeysAndWrapFromContent) {
    auto c = AnimationCurve::FromJson(nlohmann::json::parse(
        R"({"keys": [[1, 2, 0, 0], {"time": 0, "value": 0, "in": 0, "out": 0}], "postWrap": "PingPong"})"));
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys().front().time, 0);  // sorted by time
    EXPECT_EQ(c.postWrapMode, WrapMode::PingPong);
    EXPECT_NEAR(c.Evaluate(1.5f), c.Evaluate(0.5f), 1e-5f);
}

TEST(AnimationCurveTest, AskingAgainGivesWhatANewCurveGives) {
    // A curve remembers where it was last asked; times going back, wrapping, landing on keys and
    // on two keys at one time must still give the very bits a curve asked for the first time gives.
    const std::vector<eng::Keyframe> keys = {
        {0, 0, 1, 1}, {0.5f, 2, 0, 0}, {1, -1, 3, 3}, {1, 4, 0, 0}, {2, 1, 0, 0}};
    const float times[] = {0.1f, 0.2f, 0.6f, 0.55f, 0.05f, 1, 1.5f, 2, 2.3f, 0.7f, -0.4f, 3.9f, 0.5f, 0.99f, 0};
    for (WrapMode mode : {WrapMode::ClampForever, WrapMode::Loop, WrapMode::PingPong}) {
        AnimationCurve asked(keys);
        asked.preWrapMode = asked.postWrapMode = mode;
        for (float t : times) {
            AnimationCurve fresh(keys);
            fresh.preWrapMode = fresh.postWrapMode = mode;
            EXPECT_EQ(std::bit_cast<uint32_t>(asked.Evaluate(t)), std::bit_cast<uint32_t>(fresh.Evaluate(t)))
                << static_cast<int>(mode) << " at " << t;
        }
    }
}
