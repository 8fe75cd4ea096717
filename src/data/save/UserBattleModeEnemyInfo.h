#pragma once
// A league opponent handed to the match set-up; never stored.
#include <string>
#include <vector>

#include "data/save/UserBattleModeCharacterInfo.h"

struct UserBattleModeEnemyInfo {
    std::string nickName = "Player";
    int grade = 1;
    std::string countryCode;
    bool isNPC = false;
    int rank = 0;
    int score = 0;
    std::vector<UserBattleModeCharacterInfo> characterInfo;
};
