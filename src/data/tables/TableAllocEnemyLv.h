#pragma once
// Levels of a generated opponent for one combined player level (Table_AllocEnemyLv, list per Lv).


class TableRowReader;

struct TableAllocEnemyLv {
    static TableAllocEnemyLv Read(TableRowReader& row);

    int Lv = 0;  // the player's combined level
    int CharacterLv = 0;  // opponent character level
    int WeaponLv = 0;  // opponent weapon level
};
