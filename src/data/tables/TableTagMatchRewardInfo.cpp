/*
 * Turns one reward row into a record. A column that cannot be read leaves its error in the reader
 * and does not stop the later reads.
 */
#include "data/tables/TableTagMatchRewardInfo.h"

#include "data/tables/TableRowReader.h"

TableTagMatchRewardInfo TableTagMatchRewardInfo::Read(TableRowReader& row) {
    TableTagMatchRewardInfo r;
    r.TagMatchType = row.Int("TagMatchType");
    r.Name = row.Int("Name");
    r.Goods = row.Text("Goods");
    r.RewardGold = row.Int("RewardGold");
    r.RewardChestNo = row.Int("RewardChestNo");
    r.RewardChestAmount = row.Int("RewardChestAmount");
    return r;
}
