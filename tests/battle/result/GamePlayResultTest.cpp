/*
 * Decides matches directly, without fighting them out, and checks what the match end makes of
 * them: result value, gold, chest or card, saved progress and the reports to the rank and league
 * servers. Decide takes the match info and the side that lost, DecideSurvival the player's place.
 * Balances and counters are read before a match and compared as differences, so the tests do not
 * depend on what the save starts with. Several tests change the config, clock or server fakes
 * first, which has to happen before the match is decided.
 */
#include <gtest/gtest.h>

#include "battle/result/MatchEndFixture.h"
#include "core/TimeManager.h"
#include "data/config/GameConfig.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"

namespace {
// Passed to Decide as the defeated side, so kBlue means the player lost and kRed that the player
// won.
constexpr int kBlue = 0;
constexpr int kRed = 1;

// Gives an empty string and not null when there are no goods, as the callers build a std::string
// from it or compare it as text.
const char* GoodsName(const GameResultInfo& r) { return r.chestGoods ? r.chestGoods->name().c_str() : ""; }
}  // namespace

TEST(GamePlayResult, LostBattleCreditsTheLossGoldAndCarriesAChestForThePopup) {
    MatchEndFixture f;
    const int gold = UserDataManager::instance()->GetGold();
    f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kBlue);

    EXPECT_EQ(f.result().result, 0);
    EXPECT_EQ(f.result().rewardType, 12);
    EXPECT_EQ(f.result().rewardAmount, 30);
    EXPECT_EQ(f.StoredGold(), gold + 30) << "the credit is saved";
    EXPECT_EQ(f.result().chestNo, 2);
    EXPECT_STREQ(GoodsName(f.result()), "Goods_Chest_02");
    EXPECT_EQ(f.endFlow->wins, 0);
    ASSERT_EQ(f.rank->requests.size(), 1u);
    EXPECT_EQ(f.rank->requests[0].score, 0);
    EXPECT_EQ(f.rank->requests[0].userID, UserDataManager::instance()->GetFullUserKey());
    EXPECT_TRUE(f.league->requests.empty()) << "the battle is no league match";
}

TEST(GamePlayResult, ImmediateChanceDecidesBetweenADrawnCardAndACarriedChest) {
    // 100 and 0 are the ends of the percentage, so the random choice is certain either way. The
    // card and the chest exclude each other: whichever is not given stays 0.
    for (int prob : {100, 0}) {
        MatchEndFixture f;
        GameConfig::instance()->GameBasicRewardInfoWin[0].giveImmediatlyProb = prob;
        f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kRed);
        const GameResultInfo& r = f.result();
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(f.endFlow->wins, 1);
        if (prob == 100) {
            EXPECT_GT(r.cardType, 0) << "a card is drawn at once";
            EXPECT_GT(r.cardAmount, 0);
            EXPECT_EQ(r.chestNo, 0);
            EXPECT_NE(std::string(GoodsName(r)).find("Goods_Card_"), std::string::npos);
        } else {
            EXPECT_EQ(r.cardType, 0);
            EXPECT_EQ(r.chestNo, 2);
        }
    }
}

// Blue loses, yet the result is 1 with the full 100 gold, because a local duel rewards whoever
// wins. Only the player's own win counters stay as they were.
TEST(GamePlayResult, DuelWonByRedGivesTheWinRewardButNoWonFlagNorWinCounters) {
    MatchEndFixture f;
    f.Decide(MatchFixture::Duel(GameMode::Mode_1on1, 2), kBlue);
    EXPECT_EQ(f.result().result, 1);
    EXPECT_EQ(f.result().rewardAmount, 100);
    EXPECT_EQ(f.endFlow->wins, 0);
    EXPECT_TRUE(f.rank->requests.empty()) << "a local duel reports nothing";
    // Read after Decide, so the differences below belong to ShowGameResult alone: one more battle
    // and no more wins.
    const int wins = UserDataManager::instance()->GetAchieveRecord(AchieveType::BattleWin);
    const int battles = UserDataManager::instance()->GetAchieveRecord(AchieveType::DoBattle);
    f.matchEnd->ShowGameResult(*f.match);
    EXPECT_EQ(UserDataManager::instance()->GetAchieveRecord(AchieveType::BattleWin), wins);
    EXPECT_EQ(UserDataManager::instance()->GetAchieveRecord(AchieveType::DoBattle), battles + 1);
    EXPECT_EQ(f.popups->opened, std::vector<std::string>{"GameResult"});
}

TEST(GamePlayResult, TagMatchWonByThreeHoldsTheRowChestBeforeThePopupOpens) {
    MatchEndFixture f;
    auto info = MatchFixture::Duel(GameMode::Mode_TagMatch, 0);
    // The slot gets three characters, the same one repeated, to match row 3 of the reward list.
    info->characterListBlue[0] = {info->characterListBlue[0][0], info->characterListBlue[0][0], info->characterListBlue[0][0]};
    const TableTagMatchRewardInfo* row = TableManager::instance()->TagMatchRewardList.Find(3);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->RewardChestNo, 0);
    // Null means the player holds none of this chest yet, which counts as 0. The amount is copied
    // now because deciding the match changes it.
    UserChestInfo* before = UserDataManager::instance()->GetUserChestInfo(row->RewardChestNo);
    const int held = before ? before->amount : 0;
    // Set before the match is decided, as the refresh time is taken from this clock and compared
    // exactly.
    f.clock->SetLocal(2027, 1, 2, 3, 4, 5);
    f.Decide(info, kRed);

    EXPECT_EQ(f.result().result, 2);
    EXPECT_EQ(f.result().rewardAmount, row->RewardGold);
    EXPECT_EQ(f.result().chestNo, row->RewardChestNo);
    const UserChestInfo* after = UserDataManager::instance()->GetUserChestInfo(row->RewardChestNo);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->amount, held + row->RewardChestAmount);
    EXPECT_EQ(UserDataManager::instance()->TagMatchRefreshTime(), TimeManager::instance()->GetCurrentTime());
    EXPECT_EQ(f.Stored().tagMatchRefreshTime, TimeManager::instance()->GetCurrentTime())
        << "the gold credit stored the refresh time with it";
}

TEST(GamePlayResult, WorldTourFirstClearAdvancesAndAReplayGivesOnlyTheRetryCard) {
    MatchEndFixture f;
    UserDataManager* data = UserDataManager::instance();
    // Taken from the save and not written as a number, so the round played is the current one and
    // counts as a first clear.
    const int round = data->GetCurrentWorldTourRoundNo();
    const TableWorldTourInfo* row = TableManager::instance()->GetWorldTourInfo(round);
    ASSERT_NE(row, nullptr);
    auto info = MatchFixture::Duel(GameMode::Mode_WorldTour, 0);
    info->selectRound = round;
    const int gold = data->GetGold();
    f.Decide(info, kRed);
    EXPECT_EQ(f.result().result, 2);
    EXPECT_EQ(data->GetCurrentWorldTourRoundNo(), round + 1);
    EXPECT_EQ(f.endFlow->lastRound, round + 1);
    EXPECT_EQ(f.endFlow->clearChecks, 1);
    // The row may reward something other than gold, and then the balance tells nothing.
    if (row->RewardType == GameItemType::gold) {
        EXPECT_EQ(data->GetGold(), gold + row->RewardAmount);
    }

    // The first clear moved the current round on while info still names the old one, which makes
    // the second match a replay: result 1 in place of 2, and no gold.
    const int goldAfter = data->GetGold();
    f.Decide(info, kRed);  // the same round again: a replay
    EXPECT_EQ(f.result().result, 1);
    EXPECT_EQ(f.result().rewardAmount, 0);
    EXPECT_EQ(data->GetGold(), goldAfter);
    EXPECT_EQ(f.result().cardType, row->RewardCardTypeRetry > 0 ? row->RewardCardTypeRetry : 0);
    EXPECT_EQ(data->GetCurrentWorldTourRoundNo(), round + 1);
}

TEST(GamePlayResult, MissingRewardDataIsLoggedAndNeverGrantsOrAdvances) {
    MatchEndFixture f;
    UserDataManager* data = UserDataManager::instance();
    eng::LogCapture log;
    auto tour = MatchFixture::Duel(GameMode::Mode_WorldTour, 0);
    tour->selectRound = 9999;
    // The current round has to equal the selected one. Otherwise the match would be a replay,
    // which does not advance in any case, and the check below would prove nothing.
    data->SetCurrentWorldTourRoundNo(9999);
    const int gold = data->GetGold();
    f.Decide(tour, kRed);
    EXPECT_EQ(f.result().result, 0);
    EXPECT_EQ(f.endFlow->wins, 0);
    EXPECT_EQ(data->GetCurrentWorldTourRoundNo(), 9999) << "a round without a row does not advance";
    EXPECT_EQ(data->GetGold(), gold);

    // The config changes add up over the test: first the win entry loses its chests, then the loss
    // rewards go entirely. With the missing round that makes the three errors counted at the end.
    GameConfig::instance()->GameBasicRewardInfoWin[0].chestInfo.clear();
    f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kRed);
    EXPECT_EQ(f.result().rewardAmount, 100) << "the gold still comes";
    EXPECT_EQ(f.result().chestNo, 0);

    GameConfig::instance()->GameBasicRewardInfoLose.clear();
    f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kBlue);
    EXPECT_EQ(f.result().rewardAmount, 0);
    EXPECT_EQ(log.Count("GamePlayResult: "), 3) << "one logged error each";
}

TEST(GamePlayResult, SurvivalPlacesOneAndTwoAreWinsAndEachPlaceHasItsReward) {
    // The league gets the place itself, while the result is only 1 or 0: second place sends 2 and
    // counts as a win, third sends 3 and counts as a loss. The rank score is above zero for wins
    // alone.
    struct Case {
        int rank, result, gold, leagueValue;
    } cases[] = {{1, 1, 400, 1}, {2, 1, 250, 2}, {3, 0, 150, 3}, {5, 0, 40, 5}};
    for (const Case& c : cases) {
        MatchEndFixture f;
        f.DecideSurvival(c.rank);
        EXPECT_EQ(f.result().result, c.result) << "place " << c.rank;
        EXPECT_EQ(f.result().survivalModeRank, c.rank);
        EXPECT_EQ(f.result().rewardAmount, c.gold);
        EXPECT_EQ(f.result().chestNo, 3);
        ASSERT_EQ(f.league->requests.size(), 1u);
        EXPECT_EQ(f.league->requests[0].gameResult, c.leagueValue);
        EXPECT_EQ(f.league->requests[0].userID, UserDataManager::instance()->GetUserKeyVer2());
        EXPECT_EQ(f.rank->requests.at(0).score > 0, c.result == 1);
    }
    MatchEndFixture f;
    f.DecideSurvival(6);
    EXPECT_EQ(f.result().rewardAmount, 0) << "a place without an entry gets nothing";
}

TEST(GamePlayResult, LeagueReportOnlyOnlineWhileASeasonRuns) {
    // The league report needs both a season and a connection, so each failing case lacks just one
    // of them. Without a report the score stays 0, though the fake server is ready to answer.
    struct Case {
        bool season, offline;
        size_t requests;
    } cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        MatchEndFixture f;
        f.league->season = c.season;
        f.endFlow->offline = c.offline;
        f.league->answerAtOnce = 1;
        f.Decide(MatchFixture::Duel(GameMode::Mode_BattleNew, 0), kRed);
        EXPECT_EQ(f.league->requests.size(), c.requests);
        EXPECT_EQ(f.rank->requests.size(), 1u) << "the rank report goes in any case";
        EXPECT_EQ(f.result().battleModeScore, c.requests ? f.league->score : 0);
    }
}

TEST(GamePlayResult, ReplyForAnEarlierResultChangesNothing) {
    MatchEndFixture f;
    f.Decide(MatchFixture::Duel(GameMode::Mode_BattleNew, 0), kRed);
    EXPECT_TRUE(f.match->sendRank && !f.match->recvRank);
    EXPECT_TRUE(f.match->sendRank2 && !f.match->recvRank2);
    // The callbacks are copied out, as the next match adds to the request list and may move its
    // entries.
    auto stale = f.rank->requests[0].reply;
    auto staleLeague = f.league->requests[0].reply;

    // With no season the second match sends no league report, so a sendRank2 still true could only
    // be left over from the first.
    f.league->season = false;
    f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kBlue);
    EXPECT_FALSE(f.match->sendRank2) << "the league pair starts clear with every result";
    // The second match is now waiting for its own rank reply. Taking this one would end that wait
    // early and put the first match's data, such as the league score of 500, on the wrong result.
    stale(1);
    staleLeague(1, 1, 500);
    EXPECT_FALSE(f.match->recvRank);
    EXPECT_FALSE(f.result().rankData);
    EXPECT_EQ(f.result().battleModeScore, 0);

    // The second match's own reply is still accepted after the stale ones were turned away.
    f.rank->requests[1].reply(1);
    EXPECT_TRUE(f.match->recvRank);
    EXPECT_TRUE(f.result().rankData);
    EXPECT_EQ(f.result().rankScore, 0) << "a loss carries no points";
}
