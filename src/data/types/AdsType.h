#pragma once
// The advertising placements, named with every reward-video request.
enum class AdsType : int {
    shopChest = 0,
    shopCard = 1,
    gameEndReward = 2,
    rotateReward = 3,
    gameEndSkip = 4,
    gameReviveWorldTour = 5,
    gameReviveBattle = 6,
    gameReviveTag = 7,
};
