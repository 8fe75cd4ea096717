#pragma once
// The currency of a stored or granted reward.
enum class RewardType : int {
    gem = 11,
    gold = 12,
};
