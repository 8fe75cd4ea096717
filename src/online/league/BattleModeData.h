#pragma once
// The league state of one league mode, held by the league front for the whole run and written
// by the league client as replies arrive. Only the league and season numbers are saved (by the
// saved-data manager).
#include <cstdint>
#include <vector>

#include "online/league/BattleModeRankInfo.h"
#include "online/league/BattleModeRankUserInfo.h"
#include "online/league/BattleModeSeasonInfo.h"
#include "online/league/BattleModeSeasonRewardInfo.h"

struct BattleModeData {
    bool loadData = false;  // a non-empty season reply has arrived
    int seasonState = 0;    // 1 while a season runs
    int myRankPrev = 0;
    int myRank = 0;  // 0: none
    int myRankGameStart = 0;  // the rank the current match began from
    uint64_t gameStartTag = 0;  // the request whose answer began it (see ReplyOrder)
    int myScore = 0;
    int myScorePrev = 0;
    int myRankPage = 0;
    int leagueNo = 0;  // 0: not placed in a league
    BattleModeSeasonInfo seasonInfo;
    BattleModeSeasonRewardInfo rewardInfo;
    std::vector<BattleModeRankUserInfo> top3UserList;
    BattleModeRankInfo rankList;
    // Real seconds since start-up of the last my-rank answer (not game time).
    double requestMyRankInfoTime = -100.0;

    void ClearSeasonInfo() { seasonInfo.clear(); }
};
