#pragma once
// The card counts of an upgrade list, one per level row (row i = level i + 1), read from the
// tables: the character's upgrade list, the weapon list of its weapon and a skill's list.
#include <vector>

class UpgradeAmounts {
public:
    static std::vector<int> Character(int characterNo);
    static std::vector<int> Weapon(int characterNo);
    static std::vector<int> Skill(int skillNo);

    // Whether a thing at level lv can take its next step with `held` cards.
    static bool NextStepAffordable(const std::vector<int>& rows, int lv, int held);
    // Whether `held` cards cover every step from level lv to the top.
    static bool CoversAllSteps(const std::vector<int>& rows, int lv, int held);
};
