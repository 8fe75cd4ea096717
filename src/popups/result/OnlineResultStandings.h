#pragma once
// The result popups' standings from the rank client (the global rank before and after the
// match) and the league front (each league mode's rank and score). Whether the league match was
// played offline is the game flow's to say; until it tells, matches count as played online.
#include "popups/result/IResultStandings.h"

class OnlineResultStandings : public IResultStandings {
public:
    int GetMyRankPrev() const override;
    int GetMyRank() const override;
    LeagueStanding GetLeagueStanding(GameMode mode) const override;
    bool IsBattleModeOfflineMode() const override { return offline_; }
    void SetBattleModeOfflineMode(bool offline) { offline_ = offline; }

private:
    bool offline_ = false;
};
