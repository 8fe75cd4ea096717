#pragma once
// One daily mission (Table_DailyMissionList, key MissionNo within its category).
#include <string>

#include "data/types/DailyMissionType.h"
#include "data/types/GameItemType.h"

class TableRowReader;

struct TableDailyMissionInfo {
    static TableDailyMissionInfo Read(TableRowReader& row);

    int MissionNo = 0;  // mission number
    int Category = 0;  // 0 step mission, other: complete mission
    int Desc = 0;  // word code of the mission text
    DailyMissionType MissionType = DailyMissionType{};  // counted event
    int MissionTarget = 0;  // copied into the day's mission record
    int SuccessCondition = 0;  // events that complete a step mission
    GameItemType ItemType = GameItemType{};  // reward kind (gem 11, gold 12, chest 21)
    int Item = 0;  // chest number for a chest reward
    int Amount = 0;  // reward amount
    std::string Goods;  // display-object name of the reward
};
