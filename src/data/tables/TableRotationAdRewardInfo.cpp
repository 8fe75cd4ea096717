/*
 * Fills one countdown reward by asking the row reader for each column by name and type, in the
 * struct's field order.
 */
#include "data/tables/TableRotationAdRewardInfo.h"

#include "data/tables/TableRowReader.h"

TableRotationAdRewardInfo TableRotationAdRewardInfo::Read(TableRowReader& row) {
    TableRotationAdRewardInfo r;
    r.RewardNo = row.Int("RewardNo");
    r.ItemType = row.Enum<GameItemType>("ItemType");
    r.Item = row.Int("Item");
    r.Amount = row.Int("Amount");
    r.WaitTime = row.Int("WaitTime");
    r.Goods = row.Text("Goods");
    return r;
}
