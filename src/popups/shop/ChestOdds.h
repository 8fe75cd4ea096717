#pragma once
// A chest's drop chances as its reward table states them: rows of the same kind and amount
// (the nine skill rows, say) make one line, each line's chance its share of the chest's total
// weight. What a player owns moves the real draw a little (owned new fighters turn into cards,
// skills at their top level drop out); the table's figures are the ones promised.
#include <string>
#include <vector>

#include "data/tables/TableChestRewardInfo.h"

struct ChestOddsLine {
    int word = 0;          // word code of the reward's description
    GameItemType kind{};   // the first row's kind, for its picture
    int amount = 0;        // cards, gems or gold given
    double percent = 0;    // 0..100
};

class ChestOdds {
public:
    // Lines in the order their kinds first appear; rows of no weight (or a negative one) are
    // never drawn and left out. Empty when nothing can be drawn.
    static std::vector<ChestOddsLine> Lines(const std::vector<TableChestRewardInfo>& rows);
    // "27.8%": one decimal, so small chances still show.
    static std::string PercentText(double percent);
};
