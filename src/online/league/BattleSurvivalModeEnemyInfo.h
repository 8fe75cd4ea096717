#pragma once
// One survival opponent as the league server sends it; the record is decoded by the league page.
#include <string>

struct BattleSurvivalModeEnemyInfo {
    std::string enemyInfo;  // an enciphered player or computer-opponent record
    int rank = 0;
    int score = 0;
};
