#pragma once
// The player's progress as a battle fighter touches it: the first-play tutorial and the mission
// and achievement counts of hits and pick-ups. The saved-data and flow managers implement it.
#include "data/types/AchieveType.h"
#include "data/types/DailyMissionType.h"

class IFighterProgress {
public:
    virtual ~IFighterProgress() = default;
    virtual bool IsTutorialState() const = 0;    // the first-play tutorial is running
    virtual bool GetTutorialFinish() const = 0;  // the first-play tutorial was finished once
    virtual void UpdateDailyMissionRecord(DailyMissionType type, int count) = 0;
    virtual void UpdateAchievementRecord(AchieveType type, int count) = 0;
};
