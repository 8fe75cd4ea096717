/*
 * Five numbers are joined into a ten-digit code, each zero-filled to two digits, and a number
 * above 99 or below 0 yields no code.
 */
#include <gtest/gtest.h>

#include "data/save/BattleModeCharacterCode.h"

TEST(BattleModeCharacterCodeTest, FiveTwoDigitFields) {
    EXPECT_EQ(BattleModeCharacterCode::Make(7, 3, 2, 4, 5), "0703020405");
    EXPECT_EQ(BattleModeCharacterCode::Make(12, 10, 1, 0, 0), "1210010000");
    EXPECT_EQ(BattleModeCharacterCode::Make(99, 99, 99, 99, 99), "9999999999");
    EXPECT_FALSE(BattleModeCharacterCode::Make(100, 1, 1, 0, 0)) << "would be eleven digits";
    EXPECT_FALSE(BattleModeCharacterCode::Make(1, -1, 1, 0, 0));
}
