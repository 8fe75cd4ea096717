/*
 * The game's settings are checked in two ways: how they load from JSON, with start values for
 * missing or bad keys, and how queries choose an entry from the lists. Some tests use the shared
 * instance under a TestWorld and overwrite its lists, others load a GameConfig of their own. Where
 * scores are looked up, RankedConfig() first fills the list so that a returned score tells which
 * entry was chosen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/GameConfig.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

using RankScore = GameConfig::GameRankScoreInfo;

// Makes one entry for each mode number from 0 to 10, scored 100 plus the number, so a result of
// 105 means entry 5. The unused parameter obliges the caller to have a world before the instance
// is asked for.
GameConfig& RankedConfig(TestWorld&) {
    GameConfig& c = *GameConfig::instance();
    c.RankScoreInfo.clear();
    for (int mode = 0; mode <= 10; ++mode) c.RankScoreInfo.push_back({static_cast<GameModeDetail>(mode), 100 + mode});
    return c;
}

}  // namespace

TEST(GameConfigTest, ContentSetUpLoadsWithoutErrors) {
    // Created before the world, so that it catches what is logged while the world sets up the
    // config.
    eng::LogCapture log;
    TestWorld t;
    GameConfig& c = *GameConfig::instance();
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("GameConfig"), std::string::npos) << line;
    EXPECT_EQ(c.RankScoreInfo.size(), 11u);
    EXPECT_EQ(c.GameRewardSurvivalMode.size(), 5u);
    EXPECT_NE(c.GetRewardInfo(GameMode::Mode_BattleSurvival, true), nullptr);
    EXPECT_NE(c.GetRewardInfo(GameMode::Mode_BattleSurvival, false), nullptr);
    EXPECT_TRUE(c.starterRewardClearAll.has_value());
}

TEST(GameConfigTest, KeysLeftOutKeepTheirStartValues) {
    GameConfig fresh;
    fresh.Load(nlohmann::json::object());
    EXPECT_EQ(fresh.TagMatchRefreshTime, 300);
    EXPECT_EQ(fresh.RankingMaxPage(), 2);
    EXPECT_TRUE(fresh.IsUseGifShare());
    EXPECT_EQ(fresh.GetTrainingDoubleTime(), 3600);
    EXPECT_EQ(fresh.GetTrainingAdsRewardGold(), 2);
    EXPECT_EQ(fresh.GetTrainingAdsRewardGem(), 2);
    EXPECT_EQ(fresh.GetBattleModeUnlockWorldTourNo(), 10);
    EXPECT_EQ(fresh.GetBattleModeHPBonusRatio(), 20);
    EXPECT_EQ(fresh.GetBattleModeHPBonusTime(), 60);
    EXPECT_FALSE(fresh.starterRewardClearAll.has_value());
    EXPECT_TRUE(fresh.RankScoreInfo.empty());
}

TEST(GameConfigTest, RankScoreMatchesTeamSizeForTagMatchAndModeNumberOtherwise) {
    TestWorld t;
    GameConfig& c = RankedConfig(t);
    struct Case { GameMode mode; int players; int expected; };
    // A tag match looks up its player count plus one: 2 players give entry 3 and 103, 9 give entry
    // 10 and 110, and 10 players find no entry and get 0. The largest int must give 0 as well,
    // though adding one to it would overflow. Other modes ignore the count, so Mode_BattleNew
    // gives 104 for 1 and for 8.
    const Case cases[] = {
        {GameMode::Mode_Battle, 1, 100},          {GameMode::Mode_WorldTour, 7, 102},
        {GameMode::Mode_TagMatch, 2, 103},        {GameMode::Mode_TagMatch, 4, 105},
        {GameMode::Mode_TagMatch, 9, 110},        {GameMode::Mode_TagMatch, 10, 0},
        {GameMode::Mode_TagMatch, 1, 102},        {GameMode::Mode_BattleNew, 1, 104},
        {GameMode::Mode_BattleNew, 8, 104},       {GameMode::Mode_Battle3VS3, 3, 105},
        {GameMode::Mode_BattleSurvival, 5, 106},  {GameMode::Mode_TagMatch, 2147483647, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.GetRankScore(k.mode, k.players), k.expected) << static_cast<int>(k.mode) << "/" << k.players;
}

TEST(GameConfigTest, SetRankScoreWritesTheEntryGetReadsAndNothingWithoutOne) {
    TestWorld t;
    GameConfig& c = RankedConfig(t);
    c.SetRankScore(GameMode::Mode_TagMatch, 3, 77);
    EXPECT_EQ(c.GetRankScore(GameMode::Mode_BattleNew, 1), 77);  // the league relay shares number 4
    c.RankScoreInfo.erase(c.RankScoreInfo.begin() + 1);          // no Mode_1on1 entry
    // Setting a score adds no entry when none matches, so the read below falls back to 0.
    c.SetRankScore(GameMode::Mode_1on1, 0, 5);
    EXPECT_EQ(c.GetRankScore(GameMode::Mode_1on1, 0), 0);
    c.RankScoreInfo.push_back({GameModeDetail::Mode_Battle, 999});  // a second Mode_Battle entry
    // Only the first of two matching entries is written, the same one a read would find.
    c.SetRankScore(GameMode::Mode_Battle, 0, 1);
    EXPECT_EQ(c.RankScoreInfo.front().score, 1);
    EXPECT_EQ(c.RankScoreInfo.back().score, 999);
}

TEST(GameConfigTest, ListQueriesTakeTheFirstMatchAndBoundRanks) {
    TestWorld t;
    GameConfig& c = *GameConfig::instance();
    c.GameBasicRewardInfoWin = {{GameMode::Mode_Battle, 1, 0, 0, {}}, {GameMode::Mode_Battle, 2, 0, 0, {}}};
    EXPECT_EQ(c.GetRewardInfo(GameMode::Mode_Battle, true)->rewardGold, 1);
    c.GameBasicRewardInfoLose.clear();
    // A mode without an entry gives null, so callers have to check before using the result.
    EXPECT_EQ(c.GetRewardInfo(GameMode::Mode_Battle, false), nullptr);

    // Ranks count from 1: rank 1 is the first element, and with two elements both 0 and 3 are out
    // of range and give null.
    c.GameRewardSurvivalMode = {{10, 0, 0, {}}, {20, 0, 0, {}}};
    EXPECT_EQ(c.GetGameRewardSurvivalMode(0), nullptr);
    EXPECT_EQ(c.GetGameRewardSurvivalMode(1)->rewardGold, 10);
    EXPECT_EQ(c.GetGameRewardSurvivalMode(2)->rewardGold, 20);
    EXPECT_EQ(c.GetGameRewardSurvivalMode(3), nullptr);

    // The first number of each entry is the last rank it covers. Rank 7 is past 1 but within 10
    // and earns 200; rank 101 is past the final limit and earns 0.
    c.BattleModeSeasonReward = {{1, 500}, {10, 200}, {100, 50}};
    EXPECT_EQ(c.GetBattleModeSeasonReward(1), 500);
    EXPECT_EQ(c.GetBattleModeSeasonReward(7), 200);
    EXPECT_EQ(c.GetBattleModeSeasonReward(100), 50);
    EXPECT_EQ(c.GetBattleModeSeasonReward(101), 0);

    c.starterReward = {{GameMode::Mode_WorldTour, {GameItemType::gem, 0, 5}}};
    EXPECT_EQ(c.GetStarterReward(GameMode::Mode_WorldTour)->reward.amount, 5);
    EXPECT_EQ(c.GetStarterReward(GameMode::Mode_Battle), nullptr);
}

TEST(GameConfigTest, WrongSetUpEntriesAreLoggedAndLeftOut) {
    eng::LogCapture log;
    GameConfig c;
    // Only the first score entry is usable: mode 11 is past the highest number, 10, the next entry
    // has no mode, and the last is not an object.
    c.Load(nlohmann::json::parse(R"({
        "RankScoreInfo": [{"gameMode": 0, "score": 5}, {"gameMode": 11, "score": 6}, {"score": 7}, 3],
        "MaxRankPage": "many",
        "ReviveNeedGem": 1e12,
        "starterReward": [{"gameMode": 2, "reward": {"type": 5, "itemNo": 0, "amount": 1}}]
    })"));
    ASSERT_EQ(c.RankScoreInfo.size(), 1u);
    EXPECT_EQ(c.RankScoreInfo[0].score, 5);
    // A refused value leaves the start value in place, here 2 for the pages and 0 for the gems.
    EXPECT_EQ(c.MaxRankPage, 2);
    EXPECT_EQ(c.ReviveNeedGem, 0);
    EXPECT_TRUE(c.starterReward.empty());
    EXPECT_GE(log.Count("GameConfig: bad value"), 5);
}
