/*
 * Checks that five numbers each fit two digits and joins them in argument order: 3, 12, 7, 1, 5
 * gives "0312070105".
 */
#include "data/save/BattleModeCharacterCode.h"

#include <fmt/format.h>

std::optional<std::string> BattleModeCharacterCode::Make(int characterNo, int characterLv, int weaponLv,
                                                         int skillNo, int skillLv) {
    for (int field : {characterNo, characterLv, weaponLv, skillNo, skillLv}) {
        if (field < 0 || field > 99) return std::nullopt;
    }
    return fmt::format("{:02}{:02}{:02}{:02}{:02}", characterNo, characterLv, weaponLv, skillNo, skillLv);
}
