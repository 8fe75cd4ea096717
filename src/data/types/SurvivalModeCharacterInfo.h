#pragma once
// One opponent of a survival league match, as the survival page shows it and the match set-up
// turns it into a red team of one fighter.
#include <string>

#include "data/save/UserBattleModeCharacterInfo.h"

struct SurvivalModeCharacterInfo {
    std::string nickName = "Player";
    int grade = 1;
    std::string countryCode;
    bool isNPC = false;
    int rank = 0;
    int score = 0;
    UserBattleModeCharacterInfo charcterInfo;
};
