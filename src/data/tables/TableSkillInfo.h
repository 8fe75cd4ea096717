#pragma once
// One level of a skill (Table_SkillList, list per SkillNo 1 to 9; element 0 gives name and icon).
#include <string>

#include "data/types/ItemPriceType.h"

class TableRowReader;

struct TableSkillInfo {
    static TableSkillInfo Read(TableRowReader& row);

    int SkillNo = 0;  // skill number (the SkillType value)
    int Lv = 0;  // level number (the row's position decides)
    int Name = 0;  // word code of the name
    std::string UI;  // icon picture name
    int UpgradeAmount = 0;  // cards needed to reach this level
    ItemPriceType PriceType = ItemPriceType{};  // currency of the upgrade
    int Price = 0;  // price of reaching this level
    int Desc = 0;  // word code of the description
    int UpgradeDesc = 0;  // word code describing the upgrade
};
