#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/ranking/RankingFixture.h"
#include "online/ranking/UIPop_RankUserDetailInfo.h"
#include "online/ranking/UIPopup_NewSeason.h"
#include "online/ranking/UIPopup_RankingBattleMode.h"
#include "online/ranking/UIScrollItem_RankBattleModeItem.h"
#include "online/ranking/UIScrollView_RankBattleMode.h"

// Ten players of league 1, three rows a page: the player is fifth, on page 1 (ranks 4 to 6).
class UIPopup_RankingBattleModeTest : public RankingFixture {
protected:
    static constexpr const char* kPopup = "UIManager/UIPopupManager/Pop_RankingBattleMode";

    void SetUp() override {
        RankingFixture::SetUp();
        const char* names[] = {"Ana", "Bo", "Cy", "Dee", "Eli", "Fay", "Gus", "Hal", "Ivy"};
        for (int i = 0; i < 9; ++i) {
            const int score = 1000 - 100 * i - (i >= 4 ? 100 : 0);  // 1000 .. 700, then 500 ..
            leagueServer.SetPlayer(kNew, "OTHERPLAYER0000" + std::to_string(i),
                                   {LoopbackLeagueServer::NpcRecord(names[i]), 1, score});
        }
        leagueServer.SetPlayer(kNew, me, {udm->GetBattleModeUserInfo(kNew), 1, 650});
        BattleModeData& d = *coms->GetData(kNew);
        d.seasonState = 1;
        d.leagueNo = 1;
        popup = popups->gameObject().FindChild("Pop_RankingBattleMode")->GetComponent<UIPopup_RankingBattleMode>();
        ASSERT_NE(popup, nullptr);
    }
    const std::vector<BattleModeRankUserInfo>& Rows() { return coms->GetData(kNew)->rankList.rankUserList; }
    void Open() {
        popups->OpenPopup_BattleModeRanking(static_cast<int>(kNew));
        ASSERT_TRUE(Until([&] { return Rows().size() == 3 && !popup->pageRequestRunning(); }));
        t.Frames(1);
    }
    // A drag past an end, then the page's answer and its layout a second later.
    void Page(float dy) {
        popup->list()->scrollRect()->SetNormalizedPosition({0, dy > 0 ? 0.0f : 1.0f});
        Drag(popup->list()->gameObject(), dy);
        ASSERT_TRUE(Until([&] { return !popup->pageRequestRunning(); }));
        t.Frames(70);
    }
    std::vector<int> Ranks() {
        std::vector<int> r;
        for (const auto& row : Rows()) r.push_back(row.Rank);
        return r;
    }
    int Requests() { return leagueServer.http(kNew).RequestCount("getrankpage"); }

    UIPopup_RankingBattleMode* popup = nullptr;
};

TEST_F(UIPopup_RankingBattleModeTest, PagesDownAndUpAroundThePlayersRowAskingEachPageOnce) {
    Open();
    EXPECT_EQ(Ranks(), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(Run(std::string("expect ") + kPopup + "/MyRank/RankText text 5"));
    Page(-40);  // above
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(popup->list()->locked());
    Page(-40);  // page 0 is the first: nothing is asked
    EXPECT_EQ(Requests(), 2);
    Page(40);
    Page(40);
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Page(40);  // the last page is in
    EXPECT_EQ(Requests(), 4);
    // Every row on screen shows the record its cell is bound to.
    for (const auto* cell : popup->list()->cells()) {
        if (!cell->gameObject().activeSelf()) continue;
        const auto* row = dynamic_cast<const UIScrollItem_RankBattleModeItem*>(cell);
        EXPECT_EQ(row->shown().Rank, Rows()[static_cast<size_t>(cell->dataIndex)].Rank);
    }

    // Reopened within 60 s: the loaded range is kept, so no page is asked again.
    ASSERT_TRUE(Run(std::string("press ") + kPopup + "/Close"));
    popups->OpenPopup_BattleModeRanking(static_cast<int>(kNew));
    t.Frames(2);
    EXPECT_EQ(Rows().size(), 10u);
    Page(40);
    Page(-40);
    EXPECT_EQ(Requests(), 4);

    // The player's own row opens the detail box with the team as saved.
    popup->list()->MovePosition(4);
    UIScrollItem_RankBattleModeItem* mine = nullptr;
    for (auto* cell : popup->list()->cells())
        if (cell->gameObject().activeSelf() && cell->dataIndex == 4) mine = dynamic_cast<UIScrollItem_RankBattleModeItem*>(cell);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->shown().UserID, me);
    mine->OnPressDown();
    EXPECT_TRUE(popup->detailBox()->gameObject().activeSelf());
    // Held near the list's top, the box stops at the list's edge: clear of the own row and the title.
    auto rectOf = [&](const char* path) { return popup->gameObject().FindChild(path)->GetComponent<eng::RectTransform>()->WorldRect(); };
    const eng::Rect box = rectOf("DetailBox"), list = rectOf("List"), own = rectOf("MyRank");
    EXPECT_GE(box.y, list.y - 0.5f);
    EXPECT_LE(box.yMax(), list.yMax() + 0.5f);
    EXPECT_LE(box.yMax(), own.y);
    EXPECT_LE(list.yMax(), own.y);  // the own row does not overlap the list's first row
    ASSERT_TRUE(Run(std::string("expect ") + kPopup + "/DetailBox/Member1/Character active\n"
                    "expect " + kPopup + "/DetailBox/Image03 active\n"
                    "shot shots/ranking_league_detail.png"));
    mine->OnPressUp();
    EXPECT_FALSE(popup->detailBox()->gameObject().activeSelf());
}

TEST_F(UIPopup_RankingBattleModeTest, AFailedPageIsAskedAgainByTheNextDrag) {
    Open();
    leagueServer.http(kNew).Fail("getrankpage", ServerFault::EmptyReply, 1);
    Page(40);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_FALSE(popup->list()->locked());
    EXPECT_EQ(popup->maxLoadedPage(), 1);
    Page(40);
    EXPECT_EQ(Ranks(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
    const auto requests = leagueServer.http(kNew).Requests();
    ASSERT_EQ(requests.size() >= 2, true);
    EXPECT_EQ(requests.back().params.at("page"), "2");
    EXPECT_EQ(requests[requests.size() - 2].params.at("page"), "2");
}

TEST_F(UIPopup_RankingBattleModeTest, ClosingMidLoadUnlocksTheListAndTheBoardLoadsAnewWhenOpenedAgain) {
    Open();
    leagueServer.http(kNew).SetSlowDelay(std::chrono::milliseconds(300));
    leagueServer.http(kNew).Fail("getrankpage", ServerFault::SlowReply, 1);
    Drag(popup->list()->gameObject(), 40);
    EXPECT_TRUE(popup->list()->locked());
    ASSERT_TRUE(Run(std::string("press ") + kPopup + "/Close"));
    EXPECT_FALSE(popup->list()->locked());
    // Opened again while the page is still on its way: the board waits for it, then loads anew.
    popups->OpenPopup_BattleModeRanking(static_cast<int>(kNew));
    ASSERT_TRUE(Until([&] { return !popup->pageRequestRunning() && Rows().size() == 3 && popup->list()->gameObject().activeSelf(); }, 3000));
    t.Frames(2);
    EXPECT_EQ(Ranks(), (std::vector<int>{4, 5, 6}));
    EXPECT_FALSE(popup->list()->locked());
    Page(40);
    EXPECT_EQ(Ranks(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

TEST_F(UIPopup_RankingBattleModeTest, AFailedFirstLoadIsNotKeptAndNoticesReplaceTheListOutsideASeason) {
    leagueServer.http(kNew).Fail("getrankpage", ServerFault::EmptyReply, 1);
    popups->OpenPopup_BattleModeRanking(static_cast<int>(kNew));
    ASSERT_TRUE(Until([&] { return Requests() == 1 && !popup->pageRequestRunning(); }));
    t.Frames(2);
    EXPECT_TRUE(Run(std::string("expect ") + kPopup + "/Error active\npress " + kPopup + "/Close"));
    Open();  // within 60 s, yet asked again
    EXPECT_EQ(Ranks(), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(Run(std::string("press ") + kPopup + "/Close"));

    coms->GetData(kNew)->seasonState = 0;
    popups->OpenPopup_BattleModeRanking(static_cast<int>(kNew));
    t.Frames(1);
    EXPECT_TRUE(Run(std::string("expect ") + kPopup + "/SeasonCloseNotice active\nexpect " + kPopup +
                    "/List inactive\nexpect " + kPopup + "/NoLeagueNotice inactive"));
}

TEST_F(UIPopup_RankingBattleModeTest, ReopeningAfterAMatchMovesThePlayersRowOrReloadsWhenItFellOut) {
    Open();
    BattleModeData& d = *coms->GetData(kNew);
    d.myScore = 900;  // a match since: better than ranks 2 to 6
    popups->ClosePopup(false);
    t.Frames(1);
    popups->OpenPopup_BattleModeRanking(static_cast<int>(kNew));
    t.Frames(1);
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0].UserID, me);
    EXPECT_EQ(Ranks(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(d.myRank, 4);

    d.myScore = 10;  // below every loaded row: the board is loaded anew around the player
    leagueServer.SetPlayer(kNew, me, {udm->GetBattleModeUserInfo(kNew), 1, 10});
    d.requestMyRankInfoTime = -100;
    popups->ClosePopup(false);
    t.Frames(1);
    popups->OpenPopup_BattleModeRanking(static_cast<int>(kNew));
    ASSERT_TRUE(Until([&] { return !Rows().empty() && !popup->pageRequestRunning() && Rows().back().UserID == me; }));
    EXPECT_EQ(Rows().back().Rank, 10);
}

TEST_F(UIPopup_RankingBattleModeTest, NewSeasonShowsLastSeasonsRankRewardAndTopThree) {
    BattleModeData& d = *coms->GetData(kNew);
    d.rewardInfo = {2, 11, 300};
    d.top3UserList.resize(2);
    d.top3UserList[0].UserName = "Ana";
    d.top3UserList[0].Rank = 1;
    d.top3UserList[0].Score = 1200;
    d.top3UserList[0].CountryCode = "US";
    d.top3UserList[0].characterInfo01.characterNo = 3;
    d.top3UserList[1].UserID = me;
    d.top3UserList[1].UserName = udm->GetNickName();
    d.top3UserList[1].Rank = 2;
    d.top3UserList[1].Score = 1100;
    d.top3UserList[1].CountryCode = "x1";  // not a code: the generic flag
    popups->OpenPopup_NewSeason(static_cast<int>(kNew));
    t.Frames(1);
    const std::string p = "UIManager/UIPopupManager/Pop_NewSeason";
    ASSERT_TRUE(Run("expect " + p + "/TxtRank text 2\nexpect " + p + "/Reward/Amount text 300\n" + "expect " + p +
                    "/Top3/Row2/IsMe active\nexpect " + p + "/Top3/Row1/IsMe inactive\nexpect " + p +
                    "/Top3/Row3 inactive\nshot shots/ranking_new_season.png"));
    auto* flag = t.world.Find(p + "/Top3/Row2/CountryFlag")->GetComponent<eng::Image>();
    EXPECT_EQ(flag->sprite(), "flag_generic");
    const int gems = udm->GetGem();
    ASSERT_TRUE(Run("press " + p + "/OK\nuntil " + p + " inactive 1"));
    EXPECT_EQ(udm->GetGem(), gems);  // shown, not granted again
}

// The reward picture is the reward's own kind: a gold reward shows gold, a gem reward gems, and
// a season without a reward shows no currency at all.
TEST_F(UIPopup_RankingBattleModeTest, NewSeasonRewardShowsItsOwnKind) {
    struct Case {
        int type, amount;
        const char* sprite;  // null: no picture
    };
    const Case cases[] = {{12, 500, "Goods_Gold"}, {11, 30, "Goods_Gem"}, {0, 0, nullptr}};
    const std::string p = "UIManager/UIPopupManager/Pop_NewSeason";
    for (const Case& c : cases) {
        coms->GetData(kNew)->rewardInfo = {3, c.type, c.amount};
        popups->OpenPopup_NewSeason(static_cast<int>(kNew));
        t.Frames(1);
        eng::GameObject* popup = t.world.Find(p);
        ASSERT_NE(popup, nullptr);
        eng::GameObject* icon = popup->FindChild("Reward/Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->activeSelf(), c.sprite != nullptr) << c.type;
        if (c.sprite) {
            EXPECT_EQ(icon->GetComponent<eng::Image>()->sprite(), c.sprite) << c.type;
        }
        ASSERT_TRUE(Run("key back\nuntil " + p + " inactive 1"));
    }
}
