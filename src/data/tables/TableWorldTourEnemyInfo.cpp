/*
 * Reads one opponent out of a round's row, where the opponents sit side by side in numbered
 * columns: place 2 reads "Character2No", "Character2Lv" and so on.
 */
#include "data/tables/TableWorldTourEnemyInfo.h"

#include <string>

#include "data/tables/TableRowReader.h"

TableWorldTourEnemyInfo TableWorldTourEnemyInfo::Read(TableRowReader& row, int place) {
    const std::string p = "Character" + std::to_string(place);
    TableWorldTourEnemyInfo r;
    // The joined name is a temporary that lives until the call returns, long enough for the
    // string_view parameter.
    r.CharacterNo = row.Int(p + "No");
    r.CharacterLv = row.Int(p + "Lv");
    r.CharacterWeaponLv = row.Int(p + "WeaponLv");
    r.CharacterSkillType = row.Int(p + "SkillType");
    r.CharacterSkillLv = row.Int(p + "SkillLv");
    r.CharacterAILv = row.Int(p + "AILv");
    return r;
}
