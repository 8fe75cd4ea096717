/*
 * Builds one round record from a single row, including its three opponents, which the opponent
 * record reads through the same reader. Errors of the nested reads therefore land in the same
 * list, and one ok() check covers the whole round.
 */
#include "data/tables/TableWorldTourInfo.h"

#include "data/tables/TableRowReader.h"

TableWorldTourInfo TableWorldTourInfo::Read(TableRowReader& row) {
    TableWorldTourInfo r;
    r.RoundNo = row.Int("RoundNo");
    r.RoundName = row.Int("RoundName");
    r.Location = row.Int("Location");
    r.LocationName = row.Int("LocationName");
    r.RoundType = row.Int("RoundType");
    r.RewardType = row.Enum<GameItemType>("RewardType");
    r.RewardAmount = row.Int("RewardAmount");
    r.RewardChestNo = row.Int("RewardChestNo");
    r.RewardChestAmount = row.Int("RewardChestAmount");
    r.RewardCardType = row.Int("RewardCardType");
    r.RewardCardNo = row.Int("RewardCardNo");
    r.RewardCardAmount = row.Int("RewardCardAmount");
    r.RewardCardTypeRetry = row.Int("RewardCardTypeRetry");
    r.RewardCardNoRetry = row.Int("RewardCardNoRetry");
    r.RewardCardAmountRetry = row.Int("RewardCardAmountRetry");
    r.RewardGoods = row.Text("RewardGoods");
    r.StageNo = row.Int("StageNo");
    // Array index 0 to 2 maps to column place 1 to 3, so EnemyInfo[0] comes from the "Character1"
    // columns.
    for (int i = 0; i < 3; ++i) r.EnemyInfo[i] = TableWorldTourEnemyInfo::Read(row, i + 1);
    return r;
}
