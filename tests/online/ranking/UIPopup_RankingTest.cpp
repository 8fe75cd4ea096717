/*
 * Runs the highscore popup against a loopback rank server and checks its rows, labels and page
 * requests. The tests set scores or faults on the server, open the popup and step frames until the
 * answer is in. The opening and the later drags both ask through "getrankpage", so its count tells
 * whether rows were fetched again or kept.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/config/GameConfig.h"
#include "engine/ui/Text.h"
#include "online/ranking/RankingFixture.h"
#include "online/ranking/UIPopup_Ranking.h"
#include "online/ranking/UIScrollView_Rank.h"

namespace {

constexpr const char* kBoard = "board2";
const char* const kNames[] = {"Ana", "Bo", "Cy", "Dee", "Eli", "Fay", "Gus"};

}  // namespace

class UIPopup_RankingTest : public RankingFixture {
protected:
    static constexpr const char* kRank = "UIManager/UIPopupManager/Pop_Rank";

    void SetUp() override {
        RankingFixture::SetUp();
        for (int i = 0; i < 7; ++i)
            rankServer.SetScore(kBoard, RankKey("QQQQQQQQQ" + std::to_string(i), "US", kNames[i]), 700 - 50 * i);
        // The others score 700 down to 400 in steps of 50, so 480 falls between 500 and 450: rank
        // 6. Eight players fill more than two pages of three, so a third page would have rows to
        // give.
        rankServer.SetScore(kBoard, udm->GetFullUserKey(), 480);
        popup = popups->gameObject().FindChild("Pop_Rank")->GetComponent<UIPopup_Ranking>();
        ASSERT_NE(popup, nullptr);
    }
    void Open() {
        popups->OpenPopup_Ranking();
        // Rows and own rank are both awaited; rank 0 means not known yet. A test whose first page
        // fails opens the popup itself, as this wait needs the rows.
        ASSERT_TRUE(Until([&] { return popup->rows().size() >= 3 && rank->GetMyRank() != 0; }));
        t.Frames(1);
    }
    std::string Text(const std::string& path) {
        return t.world.Find(std::string(kRank) + "/" + path)->GetComponent<eng::Text>()->text();
    }

    UIPopup_Ranking* popup = nullptr;
};

TEST_F(UIPopup_RankingTest, LoadsPagesFromTheTopUpToTheConfiguredCountAndAsksAFailedPageAgain) {
    Open();
    EXPECT_EQ(popup->rows().size(), 3u);
    EXPECT_EQ(Text("MyRank/RankText"), "6");
    EXPECT_EQ(Text("MyRank/ScoreText"), "480");
    eng::GameObject& list = popup->list()->gameObject();

    // The page fails (the client's retry too): the next drag asks for the same page again.
    rankServer.http().Fail("getrankpage", ServerFault::EmptyReply, 1);
    Drag(list, 40);
    Drag(list, 40);  // one request at a time
    ASSERT_TRUE(Until([&] { return rankServer.http().RequestCount("getrankpage") == 2; }));
    t.Frames(5);
    EXPECT_EQ(popup->rows().size(), 3u);
    Drag(list, 40);
    ASSERT_TRUE(Until([&] { return popup->rows().size() == 6; }));
    EXPECT_EQ(popup->rows()[3].Rank, 4);
    EXPECT_EQ(popup->page(), 1);

    // Two pages is all the board shows.
    Drag(list, 40);
    // Gives a wrongly started request time to reach the server. The 3 counted are the opening, the
    // failed page and its repeat.
    t.Frames(30);
    EXPECT_EQ(rankServer.http().RequestCount("getrankpage"), 3);
    ASSERT_TRUE(Run("shot shots/ranking_highscore.png"));
}

TEST_F(UIPopup_RankingTest, TheRankPointTableFollowsTheConfigurationAtEveryOpening) {
    Open();
    EXPECT_EQ(Text("RankScoreInfo/Battle/Score"), "+" + std::to_string(GameConfig::instance()->GetRankScore(GameMode::Mode_Battle, 0)));
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Pop_Rank/Close"));
    // Changed after the popup has shown the old values once, so a table filled just at the first
    // opening would fail here.
    GameConfig::instance()->SetRankScore(GameMode::Mode_Battle, 0, 77);
    GameConfig::instance()->SetRankScore(GameMode::Mode_TagMatch, 3, 0);
    popups->OpenPopup_Ranking();
    t.Frames(1);
    EXPECT_EQ(Text("RankScoreInfo/Battle/Score"), "+77");
    EXPECT_EQ(Text("RankScoreInfo/TagMatchScore/Tag3/Score"), "+0");
    EXPECT_EQ(rankServer.http().RequestCount("getrankpage"), 1);  // within 20 s: the board is kept
}

TEST_F(UIPopup_RankingTest, AFailedFirstPageIsAskedAgainAtTheNextOpening) {
    rankServer.http().Fail("getrankpage", ServerFault::EmptyReply, 1);
    popups->OpenPopup_Ranking();
    ASSERT_TRUE(Until([&] { return rankServer.http().RequestCount("getrankpage") == 1; }));
    ASSERT_TRUE(Run("until UIManager/UIPopupManager/Pop_Rank/Error active 5\n"
                    "press UIManager/UIPopupManager/Pop_Rank/Close"));
    popups->OpenPopup_Ranking();
    // A failed load must not count as a kept board: this opening follows at once, when loaded rows
    // would be reused.
    ASSERT_TRUE(Until([&] { return popup->rows().size() == 3; }));
    EXPECT_TRUE(Run("expect UIManager/UIPopupManager/Pop_Rank/Error inactive"));
}

// A server that takes the page and never answers in time: "Loading..." lasts the one 20 s bound
// of the request, not a second one for the client's retry.
TEST_F(UIPopup_RankingTest, ASlowServerShowsLoadingForTwentySecondsAtMost) {
    rankServer.http().SetSlowDelay(std::chrono::minutes(10));
    // Two slow replies are armed so that a second attempt would stall as well and keep "Loading"
    // up past the bound.
    rankServer.http().Fail("getrankpage", ServerFault::SlowReply, 2);
    popups->OpenPopup_Ranking();
    ASSERT_TRUE(Until([&] { return rankServer.http().RequestCount("getrankpage") == 1; }));
    ASSERT_TRUE(Run("expect UIManager/UIPopupManager/Pop_Rank/Loading active"));
    PastTheBound();
    EXPECT_TRUE(Run("expect UIManager/UIPopupManager/Pop_Rank/Loading inactive\n"
                    "expect UIManager/UIPopupManager/Pop_Rank/Error active"));
    EXPECT_EQ(rankServer.http().RequestCount("getrankpage"), 1);
}

// A player whose id carries a 200,000-character name: the board opens at once and shows the
// name cut to what a nickname can be.
TEST_F(UIPopup_RankingTest, AHugeNameOnTheBoardShowsCutToANicknamesLength) {
    std::string huge;
    while (huge.size() < 200000) huge += "Longname";
    // 5000 beats every other score, so the long name lands in row 0.
    rankServer.SetScore(kBoard, RankKey("QQQQQQQQQZ", "US", huge), 5000);
    Open();
    ASSERT_FALSE(popup->rows().empty());
    EXPECT_EQ(popup->rows()[0].UserName, "LongnameLongna");
    t.Frames(2);
    const eng::GameObject* cell = nullptr;
    // Looks for the label itself, since the row data could be cut while the screen is not.
    // Matching by prefix also finds an uncut label, which then fails the text comparison instead
    // of looking like a missing cell.
    std::function<void(const eng::GameObject&)> visit = [&](const eng::GameObject& g) {
        if (auto* text = g.name() == "UserNameText" ? g.GetComponent<eng::Text>() : nullptr;
            text && text->text().rfind("Longname", 0) == 0)
            cell = &g;
        for (const auto& child : g.children()) visit(*child);
    };
    visit(popup->list()->gameObject());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<eng::Text>()->text(), "LongnameLongna");
    ASSERT_TRUE(Run("shot shots/ranking_long_name.png"));
}
