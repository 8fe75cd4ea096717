#pragma once
// The saved state of one league mode: season, league, the team (three character numbers once a
// slot was set, 0 = empty slot) and the clock seconds the league HP bonus was granted.
#include <vector>

struct UserBattleModeInfo {
    int battleModeSeasonNo = 0;
    int battleModeLeagueNo = 0;
    std::vector<int> battleModeCharacterList;
    int battleModeBonusTime = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("battleModeSeasonNo", r.battleModeSeasonNo);
        visit("battleModeLeagueNo", r.battleModeLeagueNo);
        visit("battleModeCharacterList", r.battleModeCharacterList);
        visit("battleModeBonusTime", r.battleModeBonusTime);
    }
};
