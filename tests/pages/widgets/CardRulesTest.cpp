/*
 * Table-driven checks of the number rules behind card stars, the upgrade gauge and the item fly
 * and fill effects. They call plain functions with values and build no scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pages/widgets/CardRules.h"
#include "popups/cards/UIRoulettItem.h"

namespace {

struct Row {
    int UpgradeAmount = 0;
    int Price = 0;
};

// Star i is lit when i < level - 1: level 3 lights stars 0 and 1, while level 9 is held at 5 by
// the loop.
TEST(CardRules, StarIShowsBelowLevelMinusOne) {
    struct Case {
        int level;
        int lit;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{6, 5}, Case{9, 5}}) {
        int lit = 0;
        for (int i = 0; i < 5; ++i) lit += cards::StarShown(i, c.level) ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << "level " << c.level;
    }
}

TEST(CardRules, GaugeCountsTowardsTheNextRowOrShowsMax) {
    // Five rows: the row at index lv is the next step; level 5 has none.
    const std::vector<Row> list{{0, 0}, {10, 100}, {20, 200}, {30, 300}, {40, 400}};
    struct Case {
        int n, lv;
        const char* sep;
        const char* text;
        float fill;
        bool enough, max;
    };
    const Case cases[] = {
        {3, 1, " / ", "3 / 10", 0.3f, false, false},
        {10, 1, " / ", "10 / 10", 1.0f, true, false},
        {25, 1, "/", "25/10", 1.0f, true, false},
        {7, 4, "/", "7/40", 7.0f / 40, false, false},
        {37, 5, "/", "37/MAX", 1.0f, false, true},
        {5, 0, "/", "5/0", 0.0f, false, false},  // a step that needs no cards: empty, never enough
    };
    for (const Case& c : cases) {
        const cards::Gauge g = cards::GaugeOf(c.n, c.lv, &list, c.sep);
        EXPECT_EQ(g.text, c.text);
        EXPECT_FLOAT_EQ(g.fill, c.fill) << c.text;
        EXPECT_EQ(g.enough, c.enough) << c.text;
        EXPECT_EQ(g.isMax, c.max) << c.text;
    }
    // Row is named explicitly because the type cannot be deduced from nullptr.
    EXPECT_TRUE(cards::GaugeOf<Row>(4, 1, nullptr, "/").isMax);  // no level list at all
}

TEST(CardRules, FlyAndFillTermsNeverDivideByZeroAndStayCapped) {
    struct Case {
        int amount, batch;
    };
    for (const Case c : {Case{0, 1}, Case{3, 1}, Case{12, 2}, Case{60, 5}, Case{150, 10}})
        EXPECT_EQ(UIRoulettItem::FlyBatch(c.amount), c.batch) << c.amount;
    // Amount 0 and budget 0 are the edge inputs. A NaN fails both comparisons and an infinity
    // breaks a bound, so a bad division cannot pass unnoticed.
    for (int amount : {0, 1, 13, 1000}) {
        for (float budget : {0.0f, 1.0f, 50.0f}) {
            const float term = UIRoulettItem::FlyTerm(budget, amount);
            EXPECT_TRUE(term >= 0 && term <= 0.2f) << amount << " " << budget;
        }
        const float fill = UIRoulettItem::FillTerm(amount);
        // Unlike the fly term, the fill term must stay above zero, even for 1000 items.
        EXPECT_TRUE(fill > 0 && fill <= 0.1f) << amount;
    }
}

}  // namespace
