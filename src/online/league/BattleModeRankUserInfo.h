#pragma once
// One row of a league board (or of a season's top three).
#include <string>

#include "data/save/UserBattleModeCharacterInfo.h"

struct BattleModeRankUserInfo {
    std::string UserID;  // the row owner's league id: a secret, never logged
    std::string UserName;
    std::string CountryCode;
    int Rank = 0;
    int Score = 0;
    int upDown = 0;  // written by the league ranking popup only
    UserBattleModeCharacterInfo characterInfo01;
    UserBattleModeCharacterInfo characterInfo02;
    UserBattleModeCharacterInfo characterInfo03;
};
