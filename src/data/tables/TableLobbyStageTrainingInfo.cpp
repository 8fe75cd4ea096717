/*
 * Copies one training room row into a struct, asking the reader for each cell by its column name.
 * A Float cell that is missing or unreadable comes back as 0 with an error kept in the reader, so
 * a returned struct alone does not prove the row was good.
 */
#include "data/tables/TableLobbyStageTrainingInfo.h"

#include "data/tables/TableRowReader.h"

TableLobbyStageTrainingInfo TableLobbyStageTrainingInfo::Read(TableRowReader& row) {
    TableLobbyStageTrainingInfo r;
    r.StageNo = row.Int("StageNo");
    r.Lv = row.Int("Lv");
    r.WorldBattleLvCondition = row.Int("WorldBattleLvCondition");
    r.EnemyHP = row.Float("EnemyHP");
    r.RewardGoldMin = row.Int("RewardGoldMin");
    r.RewardGoldMax = row.Int("RewardGoldMax");
    r.GemProb = row.Float("GemProb");
    r.RewardGemMin = row.Int("RewardGemMin");
    r.RewardGemMax = row.Int("RewardGemMax");
    r.IdleGoldPerSec = row.Float("IdleGoldPerSec");
    r.IdleGemPerSec = row.Float("IdleGemPerSec");
    r.MaxSaveGoldAmount = row.Int("MaxSaveGoldAmount");
    r.MaxSaveGemAmount = row.Int("MaxSaveGemAmount");
    return r;
}
