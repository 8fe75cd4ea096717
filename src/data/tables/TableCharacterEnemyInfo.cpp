/*
 * Builds one AI tuning record from a row, finding cells by column name, so the order of the file's
 * columns does not matter. Window bounds and percentages are stored as read, without comparing a
 * Min with its Max.
 */
#include "data/tables/TableCharacterEnemyInfo.h"

#include "data/tables/TableRowReader.h"

TableCharacterEnemyInfo TableCharacterEnemyInfo::Read(TableRowReader& row) {
    TableCharacterEnemyInfo r;
    r.No = row.Int("No");
    r.AILv = row.Int("AILv");
    r.ActionCheckTerm = row.Float("ActionCheckTerm");
    r.AttackDistanceMinX = row.Float("AttackDistanceMinX");
    r.AttackDistanceMaxX = row.Float("AttackDistanceMaxX");
    r.AttackDistanceMinY = row.Float("AttackDistanceMinY");
    r.AttackDistanceMaxY = row.Float("AttackDistanceMaxY");
    r.DirectionCheck = row.Int("DirectionCheck");
    r.DistanceCheck = row.Int("DistanceCheck");
    return r;
}
