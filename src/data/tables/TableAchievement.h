#pragma once
// One achievement threshold (Table_Achievement, list per AchieveType).
#include <string>

#include "data/types/AchieveType.h"

class TableRowReader;

struct TableAchievement {
    static TableAchievement Read(TableRowReader& row);

    ::AchieveType AchieveType = ::AchieveType{};  // counted event
    int Record = 0;  // count at which the achievement is reported
    std::string GoogleKey;  // game-services achievement id
    std::string AppleKey;  // the other platform's achievement id
};
