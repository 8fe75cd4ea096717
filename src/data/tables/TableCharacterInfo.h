#pragma once
// One character (Table_CharacterCommon, key No).
#include <string>

#include "data/types/ItemPriceType.h"

class TableRowReader;

struct TableCharacterInfo {
    static TableCharacterInfo Read(TableRowReader& row);

    int No = 0;  // character number
    int Name = 0;  // word code of the name
    int WeaponNo = 0;  // the character's weapon
    std::string UI;  // icon picture name
    std::string Sound;  // sound name
    std::string Desc;  // description
    ItemPriceType PriceType = ItemPriceType{};  // currency of buying the character
    int Price = 0;  // price of buying the character
    int sortOrder = 0;  // position in the character lists (ascending)
};
