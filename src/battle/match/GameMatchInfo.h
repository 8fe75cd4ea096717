#pragma once
// The set-up of one match, built by the game flow (or the test scene) and kept by the match
// controller for the whole match. The shape of the two outer lists carries the mode's rules:
// one entry per side (its fighter, or its relay team in playing order), one entry per team
// member in the three-against-three battle, one per opponent in survival.
#include <string>
#include <vector>

#include "battle/fighter/GamePlayCharacterInfo.h"
#include "data/types/GameMode.h"

struct GameMatchInfo {
    using Team = std::vector<GamePlayCharacterInfo>;

    GameMode gameMode = GameMode::Mode_Battle;
    int winCount = 0;  // round points a side needs; 0 in the relay modes
    std::vector<Team> characterListRed;
    std::vector<Team> characterListBlue;
    bool AIEnemy = false;  // red is driven by the AI; false only in the local duel
    int selectRound = 0;   // world-tour round
    int stageNo = 0;       // world-tour arena number
    std::string enemyName;
    int enemyRank = 0;
    int enemyScore = 0;
};
