#pragma once
// Today's daily missions: the day number they belong to (0 = none yet), the day's completion
// mission and whether it was claimed, and the step missions (three once made).
#include <vector>

#include "data/save/UserMissionRecord.h"

struct UserDailyMissionInfo {
    int day = 0;
    int completeMissionNo = 0;
    int completeMissionState = 0;
    std::vector<UserMissionRecord> missionInfo;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("day", r.day);
        visit("completeMissionNo", r.completeMissionNo);
        visit("completeMissionState", r.completeMissionState);
        visit("missionInfo", r.missionInfo);
    }
};
