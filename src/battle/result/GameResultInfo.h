#pragma once
// The outcome of a match, as the result popups and the tutorial read it. The match controller
// owns one and refills it at the end of every match.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

struct GameResultInfo {
    int result = 0;      // 0 lost, 1 won, 2 won with the round's reward, 3 lost with a consolation chest
    int rewardType = 0;  // a RewardType number; the first result always writes gold or gem
    int rewardAmount = 0;
    eng::WeakRef<eng::GameObject> chestGoods;  // display model of the chest or card
    int chestNo = 0;
    int chestAmount = 0;
    int cardType = 0;  // a GameItemType number: 1 character, 2 weapon, 3 skill; 0 none
    int cardNo = 0;
    int cardAmount = 0;
    int currentAmount = 0;
    bool newCardAccuire = false;
    std::vector<int> blueCharacterList;  // entry 0 is the player's fighter
    std::vector<int> redCharacterList;
    bool rankData = false;
    int rankScore = 0;
    int battleModeScore = 0;
    bool recording = false;
    int survivalModeRank = 0;  // 1 = last one standing
};
