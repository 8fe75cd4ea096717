/*
 * Builds one achievement record from a row's named cells.
 */
#include "data/tables/TableAchievement.h"

#include "data/tables/TableRowReader.h"

TableAchievement TableAchievement::Read(TableRowReader& row) {
    TableAchievement r;
    // The member AchieveType hides the enum in this scope, hence the leading ::.
    r.AchieveType = row.Enum<::AchieveType>("AchieveType");
    r.Record = row.Int("Record");
    r.GoogleKey = row.Text("GoogleKey");
    r.AppleKey = row.Text("AppleKey");
    return r;
}
