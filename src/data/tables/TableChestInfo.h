#pragma once
// One chest (Table_ChestList, key ChestNo; this table's columns are capitalised).
#include <string>


class TableRowReader;

struct TableChestInfo {
    static TableChestInfo Read(TableRowReader& row);

    int chestNo = 0;  // chest number
    int selectCount = 0;  // rewards drawn when opened
    int pickCount = 0;  // drawn rewards the player may take
    int adsPickCount = 0;  // 0 none, 1 or more: a further pick for a reward video
    std::string goods;  // display-object name of the chest
};
