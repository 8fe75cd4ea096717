#pragma once
// Paying the gold, gem and chest rewards of the mission and countdown screens: each addition is
// saved and shown on the currency display; a chest goes to the pick popup, which grants the picks.
#include "data/types/GameItemType.h"

namespace eng {
class GameObject;
}

namespace missions {

// False, paying nothing, for a kind the caller does not pay or a chest the table lacks.
bool PayReward(GameItemType type, int item, int amount, eng::GameObject* chestModel = nullptr);
// The currency icon of a gold or gem reward.
const char* CurrencyIcon(GameItemType type);

}  // namespace missions
