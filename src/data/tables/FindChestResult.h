#pragma once
// Every candidate of a draw in random order and where the drawn one is.
#include <string>
#include <vector>

#include "data/tables/FindChestInfo.h"

struct FindChestResult {
    static constexpr int kNone = -1;

    std::vector<FindChestInfo> chestList;
    int findIndex = kNone;  // position of the drawn entry in chestList; kNone when nothing was drawn
    std::string goods;      // set by the popup that shows it
};
