#pragma once
// The reward of a won tag match of one team size (Table_TagMatchRewardList, key TagMatchType).
#include <string>


class TableRowReader;

struct TableTagMatchRewardInfo {
    static TableTagMatchRewardInfo Read(TableRowReader& row);

    int TagMatchType = 0;  // fighters per side, 2 or more
    int Name = 0;  // word code of the reward's name
    std::string Goods;  // display-object name of the reward chest
    int RewardGold = 0;  // gold for the win
    int RewardChestNo = 0;  // chest for the win; 0 or less: none
    int RewardChestAmount = 0;  // number of such chests
};
