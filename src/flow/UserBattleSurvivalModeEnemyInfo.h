#pragma once
// The opponents of the next survival league match, as the survival page hands them to the game
// flow: one entry per opponent, in slot order.
#include <vector>

#include "data/types/SurvivalModeCharacterInfo.h"

struct UserBattleSurvivalModeEnemyInfo {
    std::vector<SurvivalModeCharacterInfo> characterInfo;
};
