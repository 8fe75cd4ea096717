#pragma once
// One level of a weapon (Table_WeaponList, list per WeaponNo; element 0 gives name and icon).
#include <string>

#include "data/types/ItemPriceType.h"

class TableRowReader;

struct TableWeaponInfo {
    static TableWeaponInfo Read(TableRowReader& row);

    int WeaponNo = 0;  // weapon number
    int Lv = 0;  // level number (the row's position decides)
    int Name = 0;  // word code of the name
    int Damage = 0;  // damage figure shown; battle damage comes from the weapon template
    std::string UI;  // icon picture name
    int UpgradeAmount = 0;  // cards needed to reach this level
    ItemPriceType PriceType = ItemPriceType{};  // currency of the upgrade
    int Price = 0;  // price of reaching this level
    int Desc = 0;  // word code of the description
    int UpgradeDesc = 0;  // word code describing the upgrade
};
