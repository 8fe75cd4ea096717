#pragma once
// How a drawn reward looks on a tile: its picture and its name in the current language (a
// character's, weapon's or skill's table name, or the gold and gem words).
#include <string>

#include "data/tables/FindChestInfo.h"

namespace eng {
class Text;
}

struct RewardLook {
    bool known = false;  // a kind a tile can show
    bool goods = false;  // gold or gems: a goods model rather than an icon
    std::string icon;    // the card's sprite
};

class RewardWords {
public:
    static constexpr int kGoldWord = 8400;
    static constexpr int kGemWord = 8401;

    static RewardLook Look(const FindChestInfo& info);
    // The reward's name at the label's own size (tiles are small); "no data" when it is missing.
    static void SetName(eng::Text& text, const FindChestInfo& info);
    // The word code of the reward's name, 0 when there is none.
    static int NameWord(GameItemType kind, int item);
};
