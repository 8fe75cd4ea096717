#pragma once
// One chest-shop offer (Table_ChestShopProductList, key ProductNo).
#include <string>

#include "data/types/GameItemType.h"
#include "data/types/ItemPriceType.h"

class TableRowReader;

struct TableChestShopInfo {
    static TableChestShopInfo Read(TableRowReader& row);

    int ProductNo = 0;  // offer number
    int Category = 0;  // 1 chest offer, 2 card offer
    GameItemType ItemType = GameItemType{};  // what the offer gives
    int Item = 0;  // chest, character or skill number
    ItemPriceType PriceType1 = ItemPriceType{};  // first way to pay
    int Price1 = 0;  // first price
    int Amount1 = 0;  // quantity of the first option
    ItemPriceType PriceType2 = ItemPriceType{};  // second way to pay
    int Price2 = 0;  // second price
    int Amount2 = 0;  // quantity of the second option
    std::string Goods;  // display-object name
    int Name = 0;  // word code of the name
    int Desc = 0;  // word code of the description
};
