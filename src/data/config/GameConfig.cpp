/*
 * Looks up rewards and rank points in lists that Load fills. OnCreate reads the content file only
 * when no values were loaded before it, and the lookups then scan the lists in their stored order,
 * where the first match wins. Rank points are read and changed through the same search, so both
 * reach the same entry.
 */
#include "data/config/GameConfig.h"

#include "engine/scene/Templates.h"

void GameConfig::OnCreate() {
    SceneSingleton<GameConfig>::OnCreate();
    // Load sets this flag, so values from a template are not overwritten by the content file.
    if (setUp_) return;
    if (auto values = eng::CachedContentJson(kContentPath)) Load(*values);
}

const GameConfig::GameRewardInfo* GameConfig::GetRewardInfo(GameMode gameMode, bool win) const {
    for (const GameRewardInfo& info : win ? GameBasicRewardInfoWin : GameBasicRewardInfoLose)
        if (info.gameMode == gameMode) return &info;
    return nullptr;
}

const GameConfig::GameRewardSurvivalModeInfo* GameConfig::GetGameRewardSurvivalMode(int rank) const {
    if (rank < 1 || rank > static_cast<int>(GameRewardSurvivalMode.size())) return nullptr;
    return &GameRewardSurvivalMode[static_cast<size_t>(rank - 1)];
}

int GameConfig::GetRankScore(GameMode gameMode, int playerCount) const {
    // The cast only lets the const getter share the search; the entry is not changed here.
    const auto* entry = const_cast<GameConfig*>(this)->FindRankScore(gameMode, playerCount);
    return entry ? entry->score : 0;
}

void GameConfig::SetRankScore(GameMode gameMode, int playerCount, int score) {
    // Without a matching entry the score is dropped; none is added.
    if (auto* entry = FindRankScore(gameMode, playerCount)) entry->score = score;
}

int GameConfig::GetBattleModeSeasonReward(int rank) const {
    // Rows need ascending ranks: with rows for 1, 10 and 100, rank 7 gets the row for 10, and rank
    // 101 gets 0.
    for (const auto& row : BattleModeSeasonReward)
        if (row.rank >= rank) return row.rewardGem;
    return 0;
}

const GameConfig::StarterPackReward* GameConfig::GetStarterReward(GameMode gameMode) const {
    for (const auto& reward : starterReward)
        if (reward.gameMode == gameMode) return &reward;
    return nullptr;
}

// The tag match keeps one entry per team size (2 reads number 3); every other mode reads the
// entry of its own number, so the league modes share the tag-match entries of 3 to 5 fighters.
GameConfig::GameRankScoreInfo* GameConfig::FindRankScore(GameMode gameMode, int playerCount) {
    // Widened before adding, so the largest int cannot overflow. Nine fighters read number 10, the
    // highest that Load accepts.
    const long long wanted = gameMode == GameMode::Mode_TagMatch ? static_cast<long long>(playerCount) + 1
                                                                 : static_cast<long long>(gameMode);
    for (auto& entry : RankScoreInfo)
        if (static_cast<long long>(entry.gameMode) == wanted) return &entry;
    return nullptr;
}
