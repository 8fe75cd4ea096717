#pragma once
// One page of the rank server's board.
#include <vector>

#include "online/rank/HighscoreRankUserInfo.h"

struct HighscoreRankInfo {
    int pageCurrent = 0;
    int pageMax = 0;
    std::vector<HighscoreRankUserInfo> rankUserList;
};
