#pragma once
// One level of a character (Table_CharacterUpgrade, list per No; element i is level i + 1).

#include "data/types/ItemPriceType.h"

class TableRowReader;

struct TableCharacterUpgradeInfo {
    static TableCharacterUpgradeInfo Read(TableRowReader& row);

    int No = 0;  // character number
    int Lv = 0;  // level number (the row's position decides)
    int UpgradeAmount = 0;  // cards needed to reach this level
    ItemPriceType PriceType = ItemPriceType{};  // currency of the upgrade
    int Price = 0;  // price of reaching this level
    int UpgradeDesc = 0;  // word code describing the upgrade
};
