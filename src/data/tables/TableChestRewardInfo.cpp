/*
 * Builds one reward candidate from a row. Rows with the same ChestNo stay separate records, as
 * ReadTable appends without looking for duplicates.
 */
#include "data/tables/TableChestRewardInfo.h"

#include "data/tables/TableRowReader.h"

TableChestRewardInfo TableChestRewardInfo::Read(TableRowReader& row) {
    TableChestRewardInfo r;
    r.ChestNo = row.Int("ChestNo");
    r.ItemType = row.Enum<GameItemType>("ItemType");
    r.Item = row.Int("Item");
    r.Amount = row.Int("Amount");
    r.Prob = row.Int("Prob");
    r.Goods = row.Text("Goods");
    r.Desc = row.Int("Desc");
    return r;
}
