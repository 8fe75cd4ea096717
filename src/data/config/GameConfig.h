#pragma once
// The game's tunable numbers and reward lists. Set up from content/config/GameConfig.json (or a
// screen template's values) when made; at run time only the online sheet changes the rank
// points, MaxRankPage and UseGifShare.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "data/types/GameItemType.h"
#include "data/types/GameMode.h"
#include "data/types/GameModeDetail.h"

class GameConfig : public SceneSingleton<GameConfig> {
public:
    struct GameRewardChestInfo {
        int chestNo = 0;
        int chestAmount = 0;
        std::string chestGoods;
    };
    struct GameRewardInfo {
        GameMode gameMode = GameMode::Mode_Battle;
        int rewardGold = 0;
        int giveImmediatlyProb = 0;
        int rewardAmountMultiply = 0;
        std::vector<GameRewardChestInfo> chestInfo;
    };
    struct GameRewardSurvivalModeInfo {
        int rewardGold = 0;
        int giveImmediatlyProb = 0;
        int rewardAmountMultiply = 0;
        std::vector<GameRewardChestInfo> chestInfo;
    };
    struct GameRankScoreInfo {
        GameModeDetail gameMode = GameModeDetail::Mode_Battle;
        int score = 0;
    };
    struct GameBattleModeRankReward {
        int rank = 0;
        int rewardGem = 0;
    };
    struct RewardItemInfo {
        GameItemType type = GameItemType::gold;
        int itemNo = 0;
        int amount = 0;
    };
    struct StarterPackReward {
        GameMode gameMode = GameMode::Mode_Battle;
        RewardItemInfo reward;
    };
    struct StarterPackRewardClearAll {
        std::vector<RewardItemInfo> reward;
    };

    // Where the set-up values live when no template gives them.
    static constexpr const char* kContentPath = "config/GameConfig.json";

    void OnCreate() override;
    // The set-up values (a template's, or the content file's); keys left out keep their start value.
    void Load(const nlohmann::json& values) override;

    int GetChestRefreshTime() const { return ChestRefreshTime; }
    int GetCardRefreshTime() const { return CardRefreshTime; }
    int GetCardSlotAmount() const { return CardSlotAmount; }
    int GetCardRefershGemAmount() const { return CardRefershGemAmount; }
    int GetTagMatchRefreshTime() const { return TagMatchRefreshTime; }
    int GetTutorialRewardGold() const { return TutorialRewardGold; }
    int GetTutorialRewardGem() const { return TutorialRewardGem; }
    int GetEnemySkillSelectProb() const { return EnemySkillSelectProb; }
    int GetReviveNeedGem() const { return ReviveNeedGem; }
    int GetTrainingDoubleTime() const { return TrainingDoubleTime; }
    int GetTrainingAdsRewardGold() const { return TrainingAdsRewardGold; }
    int GetTrainingAdsRewardGem() const { return TrainingAdsRewardGem; }
    int GetBattleModeUnlockWorldTourNo() const { return BattleModeUnlockWorldTourNo; }
    int GetBattleModeHPBonusRatio() const { return BattleModeHPBonusRatio; }
    int GetBattleModeHPBonusTime() const { return BattleModeHPBonusTime; }
    int RankingMaxPage() const { return MaxRankPage; }
    void RankingMaxPage(int pages) { MaxRankPage = pages; }
    bool IsUseGifShare() const { return UseGifShare; }
    void IsUseGifShare(bool use) { UseGifShare = use; }

    // The first win or loss reward of the mode; null when there is none.
    const GameRewardInfo* GetRewardInfo(GameMode gameMode, bool win) const;
    // The reward for finishing place rank (1 = first); null outside the list.
    const GameRewardSurvivalModeInfo* GetGameRewardSurvivalMode(int rank) const;
    // Rank points of a win; the tag match reads its team size, league modes the entry of their number.
    int GetRankScore(GameMode gameMode, int playerCount) const;
    void SetRankScore(GameMode gameMode, int playerCount, int score);
    // Gems of the first row whose rank is at least the given rank; 0 when none.
    int GetBattleModeSeasonReward(int rank) const;
    const StarterPackReward* GetStarterReward(GameMode gameMode) const;

    std::vector<GameRewardInfo> GameBasicRewardInfoWin;
    std::vector<GameRewardInfo> GameBasicRewardInfoLose;
    std::vector<GameRewardSurvivalModeInfo> GameRewardSurvivalMode;
    int ChestRefreshTime = 0;
    int CardRefreshTime = 0;
    int CardSlotAmount = 0;
    int CardRefershGemAmount = 0;
    int TagMatchRefreshTime = 300;
    int TutorialRewardGold = 0;
    int TutorialRewardGem = 0;
    int EnemySkillSelectProb = 0;
    int ReviveNeedGem = 0;
    std::vector<GameRankScoreInfo> RankScoreInfo;
    int MaxRankPage = 2;
    bool UseGifShare = true;
    int TrainingDoubleTime = 3600;
    int TrainingAdsRewardGold = 2;
    int TrainingAdsRewardGem = 2;
    int BattleModeUnlockWorldTourNo = 10;
    int BattleModeHPBonusRatio = 20;
    int BattleModeHPBonusTime = 60;
    std::vector<GameBattleModeRankReward> BattleModeSeasonReward;
    std::vector<StarterPackReward> starterReward;
    std::optional<StarterPackRewardClearAll> starterRewardClearAll;

private:
    GameRankScoreInfo* FindRankScore(GameMode gameMode, int playerCount);
    bool setUp_ = false;
};
