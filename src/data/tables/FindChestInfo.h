#pragma once
// One candidate or pick of a chest draw.
#include <string>

#include "data/types/GameItemType.h"

struct FindChestInfo {
    GameItemType ItemType = GameItemType::gold;
    int Item = 0;              // character number (kinds 1, 2, 4) or skill number (3)
    int Amount = 0;            // cards, gems or gold
    int prob = 0;              // draw weight
    int probSum = 0;           // running total of the candidate list up to and including this one
    int currentAmount = 0;     // cards held before the grant (the reveal popups fill it)
    bool isNewAccuire = false; // new to the player (the reveal popups fill it)
    std::string goods;         // display-object name
    int getAmount = 0;         // amount credited, for a reveal popup
};
