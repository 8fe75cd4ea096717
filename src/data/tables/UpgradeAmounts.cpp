/*
 * Extracts the card counts of an upgrade list and answers whether a number of held cards pays for
 * one step or for all that remain. The checks take the extracted list, so they need no table
 * access.
 */
#include "data/tables/UpgradeAmounts.h"

#include <cstdint>

#include "data/tables/TableManager.h"

namespace {

template <class Rows>
std::vector<int> AmountsOf(const Rows* rows) {
    std::vector<int> amounts;
    // An unknown number gives an empty list, not an error.
    if (!rows) return amounts;
    for (const auto& row : *rows) amounts.push_back(row.UpgradeAmount);
    return amounts;
}

}  // namespace

std::vector<int> UpgradeAmounts::Character(int characterNo) {
    return AmountsOf(TableManager::instance()->CharacterUpgradeList.Find(characterNo));
}

std::vector<int> UpgradeAmounts::Weapon(int characterNo) {
    const TableCharacterInfo* character = TableManager::instance()->GetCharacterInfo(characterNo);
    if (!character) return {};
    return AmountsOf(TableManager::instance()->WeaponList.Find(character->WeaponNo));
}

std::vector<int> UpgradeAmounts::Skill(int skillNo) {
    return AmountsOf(TableManager::instance()->SkillList.Find(skillNo));
}

bool UpgradeAmounts::NextStepAffordable(const std::vector<int>& rows, int lv, int held) {
    // The step from level lv is paid by rows[lv]: with counts {2, 5, 10}, level 1 needs 5. At
    // level 3 no step is left, so the answer is false.
    if (lv < 0 || lv >= static_cast<int>(rows.size())) return false;
    return held >= rows[lv];
}

bool UpgradeAmounts::CoversAllSteps(const std::vector<int>& rows, int lv, int held) {
    // 64 bits, so that adding many int counts cannot overflow.
    int64_t remaining = 0;
    // A negative level counts as 0. With {2, 5, 10} and level 1 the sum is 15; at the top it is 0,
    // so holding 0 cards already suffices.
    for (int i = lv < 0 ? 0 : lv; i < static_cast<int>(rows.size()); ++i) remaining += rows[i];
    return held >= remaining;
}
