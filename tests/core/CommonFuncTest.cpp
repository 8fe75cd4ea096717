/*
 * Checks the angle helper on the axes, in the quadrants and for a zero vector.
 */
#include <gtest/gtest.h>

#include "core/CommonFunc.h"

TEST(CommonFuncTest, GetDegreeIsTheSignedAngleFromPlusX) {
    struct Case {
        eng::Vec3 v;
        float degrees;
    };
    // z is ignored, and straight left gives -180, not 180.
    const Case cases[] = {
        {{0, 1, 5}, 90},  {{1, 0, 0}, 0},     {{0, -1, 0}, -90}, {{1, 1, 0}, 45},
        {{-1, 1, 0}, 135}, {{-1, -1, 0}, -135}, {{-1, 0, 0}, -180}, {{0, 0, 0}, 0},
        {{0, 0, 7}, 0},   {{3, -3, 0}, -45},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CommonFunc::GetDegree(c.v), c.degrees, 1e-4f) << c.v.x << "," << c.v.y << "," << c.v.z;
    // The angle runs from the second point to the first: (0, 1) gives 90.
    EXPECT_NEAR(CommonFunc::GetDegree({2, 3, 0}, {2, 2, 0}), 90, 1e-4f);
}
