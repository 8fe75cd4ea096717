#pragma once
// One row of the rank server's board.
#include <string>

struct HighscoreRankUserInfo {
    std::string UserKey;  // the row owner's full user key: a secret, never logged
    std::string UserName;
    std::string CountryCode;
    int Rank = 0;
    int Score = 0;
};
