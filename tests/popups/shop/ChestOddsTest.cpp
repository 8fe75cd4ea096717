/*
 * Checks how weighted reward rows turn into the chances shown for a chest. Hand-built rows go
 * through ChestOdds::Lines and come back as merged lines, compared in order by word, amount and
 * percent. A separate test covers turning a percent into text. No reward table is loaded, so
 * shipped balance changes cannot alter these results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "popups/shop/ChestOdds.h"

namespace {

// Every row gets chest number 1, so no case here mixes chests.
TableChestRewardInfo Row(GameItemType kind, int amount, int weight, int word) {
    TableChestRewardInfo r;
    r.ChestNo = 1;
    r.ItemType = kind;
    r.Amount = amount;
    r.Prob = weight;
    r.Desc = word;
    return r;
}

struct Expected {
    int word;
    int amount;
    double percent;
};

struct Case {
    const char* name;
    std::vector<TableChestRewardInfo> rows;
    std::vector<Expected> lines;
};

// Rows of one kind and amount add up; other amounts stay apart; weights of 0 or below are left out
// of both the lines and the total; nothing drawable gives no lines (and no division by zero).
TEST(ChestOdds, LinesShareTheChestsTotalWeight) {
    using K = GameItemType;
    // Expected lines follow first appearance: in "same kind adds up" the skill rows weigh 10 + 10
    // of 100, giving one 20% line in second place.
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"nothing drawable", {Row(K::gold, 10, 0, 1612), Row(K::gem, 1, -5, 1611)}, {}},
        {"one row", {Row(K::gold, 60, 7, 1612)}, {{1612, 60, 100}}},
        {"same kind adds up",
         {Row(K::character, 2, 30, 1601), Row(K::skill, 1, 10, 1603), Row(K::gold, 60, 50, 1612),
          Row(K::skill, 1, 10, 1603)},
         {{1601, 2, 30}, {1603, 1, 20}, {1612, 60, 50}}},
        {"other amounts apart", {Row(K::skill, 1, 1, 1603), Row(K::skill, 3, 3, 1603)}, {{1603, 1, 25}, {1603, 3, 75}}},
        {"undrawable rows out of the total",
         {Row(K::gem, 2, 1, 1611), Row(K::gold, 5, 0, 1612), Row(K::weapon, 2, -100, 1602), Row(K::gem, 2, 3, 1611)},
         {{1611, 2, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = ChestOdds::Lines(c.rows);
        // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].word, c.lines[i].word);
            EXPECT_EQ(lines[i].amount, c.lines[i].amount);
            EXPECT_NEAR(lines[i].percent, c.lines[i].percent, 1e-9);
        }
    }
}

TEST(ChestOdds, PercentTextKeepsSmallChancesVisible) {
    EXPECT_EQ(ChestOdds::PercentText(100), "100.0%");
    // 100.0 keeps the division in floating point: 27.777... rounds up to 27.8, where integers
    // would give 27.
    EXPECT_EQ(ChestOdds::PercentText(100.0 * 30 / 108), "27.8%");
    EXPECT_EQ(ChestOdds::PercentText(100.0 * 1 / 1000), "0.1%");
}

}  // namespace
