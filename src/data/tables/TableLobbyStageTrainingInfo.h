#pragma once
// One training room (Table_LobbyStageTraining, key StageNo = slot + 1).


class TableRowReader;

struct TableLobbyStageTrainingInfo {
    static TableLobbyStageTrainingInfo Read(TableRowReader& row);

    int StageNo = 0;  // room number, 1 upward
    int Lv = 0;  // room level
    int WorldBattleLvCondition = 0;  // cleared world-tour rounds needed
    float EnemyHP = 0.0f;  // factor on the placed fighter's health for the practice opponent
    int RewardGoldMin = 0;  // smallest gold of one defeat
    int RewardGoldMax = 0;  // largest gold of one defeat (inclusive)
    float GemProb = 0.0f;  // percent chance a defeat gives gems instead
    int RewardGemMin = 0;  // smallest gem reward
    int RewardGemMax = 0;  // largest gem reward (inclusive)
    float IdleGoldPerSec = 0.0f;  // gold per second while the game is closed
    float IdleGemPerSec = 0.0f;  // gems per second while the game is closed
    int MaxSaveGoldAmount = 0;  // most gold the room holds
    int MaxSaveGemAmount = 0;  // most gems the room holds
};
