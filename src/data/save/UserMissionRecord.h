#pragma once
// One daily mission: its row, kind and target, the progress, and 0 open / 1 claimed.
#include "data/types/DailyMissionType.h"

struct UserMissionRecord {
    int MissionNo = 0;
    DailyMissionType MissionType{};
    int MissionTarget = 0;
    int MissionRecord = 0;
    int State = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("MissionNo", r.MissionNo);
        visit("MissionType", r.MissionType);
        visit("MissionTarget", r.MissionTarget);
        visit("MissionRecord", r.MissionRecord);
        visit("State", r.State);
    }
};
