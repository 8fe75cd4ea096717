#pragma once
// One step of the countdown reward (Table_RotationAdRewardList, key RewardNo).
#include <string>

#include "data/types/GameItemType.h"

class TableRowReader;

struct TableRotationAdRewardInfo {
    static TableRotationAdRewardInfo Read(TableRowReader& row);

    int RewardNo = 0;  // position in the rotation
    GameItemType ItemType = GameItemType{};  // gem 11, gold 12 or chest 21
    int Item = 0;  // chest number for a chest
    int Amount = 0;  // gems or gold given
    int WaitTime = 0;  // seconds of the countdown
    std::string Goods;  // display-object name
};
