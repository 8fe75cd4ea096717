/*
 * Answers the result popups by forwarding each call to the rank or league singleton when asked,
 * caching nothing.
 */
#include "popups/result/OnlineResultStandings.h"

#include "online/league/BattleModeComs.h"
#include "online/rank/RankDataManager.h"

int OnlineResultStandings::GetMyRankPrev() const { return RankDataManager::instance()->GetMyRankPrev(); }

int OnlineResultStandings::GetMyRank() const { return RankDataManager::instance()->GetMyRank(); }

LeagueStanding OnlineResultStandings::GetLeagueStanding(GameMode mode) const {
    LeagueStanding s;
    // With no data for the mode the zeroed standing is returned, and rank 0 makes the popups show
    // offline.
    if (const BattleModeData* data = BattleModeComs::instance()->GetData(mode)) {
        s.myRank = data->myRank;
        s.myScore = data->myScore;
        s.myScorePrev = data->myScorePrev;
    }
    return s;
}
