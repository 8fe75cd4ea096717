/*
 * Builds one daily mission from a row: the event to count, the count that completes it, and the
 * reward.
 */
#include "data/tables/TableDailyMissionInfo.h"

#include "data/tables/TableRowReader.h"

TableDailyMissionInfo TableDailyMissionInfo::Read(TableRowReader& row) {
    TableDailyMissionInfo r;
    // Unique only within a category, so finding a mission by number needs Category too.
    r.MissionNo = row.Int("MissionNo");
    r.Category = row.Int("Category");
    r.Desc = row.Int("Desc");
    r.MissionType = row.Enum<DailyMissionType>("MissionType");
    r.MissionTarget = row.Int("MissionTarget");
    r.SuccessCondition = row.Int("SuccessCondition");
    r.ItemType = row.Enum<GameItemType>("ItemType");
    r.Item = row.Int("Item");
    r.Amount = row.Int("Amount");
    r.Goods = row.Text("Goods");
    return r;
}
