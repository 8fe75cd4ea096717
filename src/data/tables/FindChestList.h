#pragma once
// A batch of picks for the pick-N chest popup, with the chest's pick counts.
#include <string>
#include <vector>

#include "data/tables/FindChestInfo.h"

struct FindChestList {
    std::vector<FindChestInfo> list;
    int pickCount = 0;
    int adsPickCount = 0;
    std::string goods;
};
