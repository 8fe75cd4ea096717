#pragma once
// The running league season; start and end on the league server's clock, in seconds.
#include <string>

struct BattleModeSeasonInfo {
    int seasonNo = 0;
    std::string seasonName;
    double startTime = 0;
    double endTime = 0;

    void clear() { *this = BattleModeSeasonInfo{}; }
};
