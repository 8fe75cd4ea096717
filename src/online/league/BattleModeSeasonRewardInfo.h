#pragma once
// The player's result in the last league season and its reward (rewardType 11 gems, 12 gold).
struct BattleModeSeasonRewardInfo {
    int rank = 0;
    int rewardType = 0;
    int rewardAmount = 0;
};
