#pragma once
// One reward candidate of a chest (Table_ChestRewardList, list per ChestNo).
#include <string>

#include "data/types/GameItemType.h"

class TableRowReader;

struct TableChestRewardInfo {
    static TableChestRewardInfo Read(TableRowReader& row);

    int ChestNo = 0;  // chest number
    GameItemType ItemType = GameItemType{};  // 1 character cards, 2 weapon cards, 3 skill cards, 4 new character, 11 gems, 12 gold
    int Item = 0;  // skill number (3) or character number (4)
    int Amount = 0;  // cards, gems or gold given
    int Prob = 0;  // integer draw weight (0 never drawn)
    std::string Goods;  // display-object name
    int Desc = 0;  // word code of the description
};
