#pragma once
// The purchase step every upgrade (character, weapon, skill) shares: the saved data is asked
// whether the level can be raised before any gold is taken, so a refused upgrade never costs
// gold; too little gold shows notice 10087 and spends nothing.
#include <functional>

namespace upgrade {

constexpr int kTooLittleGoldWord = 10087;

// Runs `raise` once `canRaise` holds and the price is paid (not asked for when `free`); false
// when nothing happened. Gold paid for a raise that still fails is given back.
bool Buy(int price, bool free, const std::function<bool()>& canRaise, const std::function<bool()>& raise);

// Whether the saved cards reach the next step of the level list.
bool CanRaiseCharacter(int characterNo);
bool CanRaiseWeapon(int characterNo);
bool CanRaiseSkill(int skillNo);

// The daily-mission and achievement counts of a finished upgrade.
void CountUpgrade();

}  // namespace upgrade
