/*
 * Copies one table row into a plain record, column by column. A missing or malformed cell becomes
 * an error on the reader, so check its ok() before using the record.
 */
#include "data/tables/TableSkillEnemyInfo.h"

#include "data/tables/TableRowReader.h"

TableSkillEnemyInfo TableSkillEnemyInfo::Read(TableRowReader& row) {
    TableSkillEnemyInfo r;
    r.No = row.Int("No");
    r.AILv = row.Int("AILv");
    r.ActionCheckTerm = row.Float("ActionCheckTerm");
    r.SkillDistanceMinX = row.Float("SkillDistanceMinX");
    r.SkillDistanceMaxX = row.Float("SkillDistanceMaxX");
    r.SkillDistanceMinY = row.Float("SkillDistanceMinY");
    r.SkillDistanceMaxY = row.Float("SkillDistanceMaxY");
    r.Direction = row.Int("Direction");
    r.DistanceCheck = row.Int("DistanceCheck");
    return r;
}
