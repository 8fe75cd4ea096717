/*
 * Sums the table weights of matching reward rows and turns each sum into a percentage, which
 * PercentText formats with one decimal.
 */
#include "popups/shop/ChestOdds.h"

#include <cstdint>
#include <cstdio>
#include <string>

std::vector<ChestOddsLine> ChestOdds::Lines(const std::vector<TableChestRewardInfo>& rows) {
    struct Sum {
        ChestOddsLine line;
        int64_t weight = 0;
    };
    std::vector<Sum> sums;
    int64_t total = 0;
    for (const auto& row : rows) {
        if (row.Prob <= 0) continue;
        total += row.Prob;
        Sum* same = nullptr;
        for (auto& s : sums)
            if (s.line.word == row.Desc && s.line.amount == row.Amount) same = &s;
        if (!same) {
            sums.push_back({{row.Desc, row.ItemType, row.Amount, 0}, 0});
            // Taken after push_back, which may move the elements.
            same = &sums.back();
        }
        same->weight += row.Prob;
    }
    std::vector<ChestOddsLine> out;
    if (total <= 0) return out;
    for (auto& s : sums) {
        // Weights 50 and 30 for the same word and amount, plus 20 for another, give 80% and 20%.
        s.line.percent = 100.0 * static_cast<double>(s.weight) / static_cast<double>(total);
        out.push_back(s.line);
    }
    return out;
}

std::string ChestOdds::PercentText(double percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", percent);
    return buf;
}
