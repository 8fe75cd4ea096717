#pragma once
// The standings the result popups show: the player's global rank before and after the match,
// the league rank and score of a league mode, and whether the league match was played offline.
// The rank and league clients (through the game's wiring) implement it; with none installed the
// popups show no global rank change and the league boxes as offline.
#include "data/types/GameMode.h"

struct LeagueStanding {
    int myRank = 0;  // 0 or less: not ranked
    int myScore = 0;
    int myScorePrev = 0;
};

class IResultStandings {
public:
    virtual ~IResultStandings() = default;
    virtual int GetMyRankPrev() const = 0;
    virtual int GetMyRank() const = 0;
    virtual LeagueStanding GetLeagueStanding(GameMode mode) const = 0;
    virtual bool IsBattleModeOfflineMode() const = 0;
};
