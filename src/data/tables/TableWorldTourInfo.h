#pragma once
// One world-tour round (Table_WorldTourList, key RoundNo).
#include <array>
#include <string>

#include "data/types/GameItemType.h"
#include "data/tables/TableWorldTourEnemyInfo.h"

class TableRowReader;

struct TableWorldTourInfo {
    static TableWorldTourInfo Read(TableRowReader& row);

    int RoundNo = 0;                 // 1 upward
    int RoundName = 0;               // word code
    int Location = 0;                // city on the map
    int LocationName = 0;            // word code
    int RoundType = 0;               // 0 normal; other values: boss round, replayable once cleared
    GameItemType RewardType = GameItemType{};  // gem 11 or gold 12
    int RewardAmount = 0;
    int RewardChestNo = 0;           // first-clear chest when there is no card reward; 0 or less: none
    int RewardChestAmount = 0;
    int RewardCardType = 0;          // first-clear card: 1 character, 3 skill; below 1: none
    int RewardCardNo = 0;
    int RewardCardAmount = 0;
    int RewardCardTypeRetry = 0;     // card for winning a cleared round; below 1: none
    int RewardCardNoRetry = 0;
    int RewardCardAmountRetry = 0;
    std::string RewardGoods;         // display-object name of the reward chest
    int StageNo = 0;                 // arena
    std::array<TableWorldTourEnemyInfo, 3> EnemyInfo{};  // opponents in order
};
