/*
 * Copies a row's level cells into a record; one bad cell in any row makes ReadTable leave the
 * whole table empty.
 */
#include "data/tables/TableAllocEnemyLv.h"

#include "data/tables/TableRowReader.h"

TableAllocEnemyLv TableAllocEnemyLv::Read(TableRowReader& row) {
    TableAllocEnemyLv r;
    r.Lv = row.Int("Lv");
    r.CharacterLv = row.Int("CharacterLv");
    r.WeaponLv = row.Int("WeaponLv");
    return r;
}
