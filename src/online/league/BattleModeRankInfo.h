#pragma once
// The rows of a league board loaded so far, with the last page's numbers.
#include <vector>

#include "online/league/BattleModeRankUserInfo.h"

struct BattleModeRankInfo {
    int pageCurrent = 0;
    int pageMax = 0;
    int addCount = 0;  // rows the last page added
    std::vector<BattleModeRankUserInfo> rankUserList;
};
