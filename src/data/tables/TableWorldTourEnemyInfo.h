#pragma once
// One opponent of a world-tour round, read from the columns "Character" + place + suffix.

class TableRowReader;

struct TableWorldTourEnemyInfo {
    // place: 1, 2 or 3.
    static TableWorldTourEnemyInfo Read(TableRowReader& row, int place);

    int CharacterNo = 0;         // 0 or less: no opponent in this place
    int CharacterLv = 0;
    int CharacterWeaponLv = 0;
    int CharacterSkillType = 0;  // SkillType number; 0 none
    int CharacterSkillLv = 0;
    int CharacterAILv = 0;
};
