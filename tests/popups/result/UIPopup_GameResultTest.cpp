/*
 * Plays the match result popups as a player would: each test fills the shared result record, opens
 * a popup and runs script lines that press buttons, send the back key or expect a state on screen.
 * The fixture's fakes answer for the video, the network, the tutorial and the standings, and count
 * how often play was ended, so a test can check both what is shown and what was asked for or
 * granted. Opening waits out the opening clip, because the back key is ignored until then. The
 * last test uses the plain shell fixture instead, so that the events leave through the game's own
 * ports and only the video is replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/LocalizeManager.h"
#include "engine/host/Analytics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "popups/result/ResultPopupFixture.h"
#include "popups/result/UIPopup_BattleModeGameResult.h"
#include "popups/result/UIPopup_GameResult.h"

namespace {

using Result = ResultPopupFixture;

// An empty rest leaves a trailing slash, as in the check that the popup itself is gone, so the
// path lookup has to accept "Popup_GameResult/" as the popup.
std::string At(const char* base, const char* rest) { return std::string(base) + "/" + rest; }

TEST_F(Result, EachResultCodeShowsItsArtAndButtons) {
    // won picks the win or defeat art. offer tells whether the video offer is there from the
    // start; buttonOpen is its exact opposite, so a result shows either the offer or a reward to
    // claim first.
    struct Case {
        int code;
        bool won, offer;
    };
    // Codes 1 and 2 are both wins and differ only in the buttons: 1 offers the video at once, 2
    // first has its reward opened. Codes 0 and 3 look the same here, a defeat with the offer.
    for (const Case c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}, Case{3, false, true}}) {
        SCOPED_TRACE(c.code);
        info.result = c.code;
        OpenResult();
        auto shown = [&](const char* path, bool on) {
            return Run(std::string("expect ") + At(kResult, path) + (on ? " active" : " inactive"));
        };
        EXPECT_TRUE(shown("win", c.won));
        EXPECT_TRUE(shown("defeat", !c.won));
        EXPECT_TRUE(shown("Buttons/buttonSkip", c.offer));
        EXPECT_TRUE(shown("Buttons/buttonShowAds", c.offer));
        EXPECT_TRUE(shown("Buttons/buttonOpen", !c.offer));
        EXPECT_TRUE(shown("Buttons/loseNotification", c.offer));  // shown by the reward flight
        EXPECT_TRUE(Run(std::string("expect ") + At(kResult, "RewardChest/rewardRewardAmount") + " text 120"));
        // Leaving closes the popup, so the next code opens on a clean screen. It also ends play
        // once per round.
        ASSERT_TRUE(Run("key back"));
        t.Frames(1);
        EXPECT_TRUE(shown("", false));
    }
    // The counter runs on through the loop: four codes, one leave each. A popup that left twice,
    // or not at all, would show up here.
    EXPECT_EQ(flow.endPlays, 4);
}

TEST_F(Result, RankClipFollowsThePreviousAndNewRank) {
    struct Case {
        int prev, now;
        const char* clip;
    };
    // A smaller number is the better rank, so 12 to 9 is a rise and 9 to 12 a fall. A previous
    // rank of 0 means there was none: 0 to 40 counts as a rise although the number grows.
    for (const Case c : {Case{12, 9, UIPopup_GameResult::kRankUp}, Case{0, 40, UIPopup_GameResult::kRankUp},
                         Case{9, 12, UIPopup_GameResult::kRankDown}, Case{7, 7, UIPopup_GameResult::kRankStay}})
        EXPECT_STREQ(UIPopup_GameResult::RankClip(c.prev, c.now), c.clip) << c.prev << " " << c.now;

    standings.prev = 7;
    standings.now = 7;
    info.rankData = true;
    info.result = 1;
    OpenResult();
    auto* popup = popups->top()->GetComponent<UIPopup_GameResult>();
    EXPECT_EQ(popup->rankClip(), UIPopup_GameResult::kRankStay);
    // When the rank stays at 7 the previous rank's text is left empty and only the new one reads
    // "#7".
    EXPECT_TRUE(Run(std::string("expect ") + At(kResult, "Ranking/RankPrev") + " text "));
    EXPECT_TRUE(Run(std::string("expect ") + At(kResult, "Ranking/RankNew") + " text #7"));
    ASSERT_TRUE(Run("key back"));
    // The duel shows no global rank.
    flow.mode = GameMode::Mode_1on1;
    // rankData and the standings are still set from the round before, so the mode alone must hide
    // the box.
    OpenResult();
    EXPECT_TRUE(Run(std::string("expect ") + At(kResult, "Ranking") + " inactive"));
}

TEST_F(Result, SurvivalAndLeagueScoreChanges) {
    // The new score comes first and the old one second: 1200 after 1250 gives "-50". A gain
    // carries its plus sign, and no change gives an empty text rather than "0".
    EXPECT_EQ(UIPopup_GameResult::ScoreChange(1200, 1250), "-50");
    EXPECT_EQ(UIPopup_GameResult::ScoreChange(1200, 1200), "");
    EXPECT_EQ(UIPopup_GameResult::ScoreChange(1000, 980), "+20");
    flow.mode = GameMode::Mode_BattleNew;
    // Rank, new score, old score: 980 after 1000 is shown as -20.
    standings.league = {4, 980, 1000};
    info.result = 0;
    info.blueCharacterList = {1, 2, 3};
    info.redCharacterList = {4, 5, 6};
    OpenResult(true);
    EXPECT_TRUE(Run(std::string("expect ") + At(kLeague, "Ranking/RankText") + " text #4"));
    EXPECT_TRUE(Run(std::string("expect ") + At(kLeague, "Ranking/RankScoreChangeText") + " text -20"));
    EXPECT_TRUE(Run(std::string("expect ") + At(kLeague, "Red/redWin") + " active"));
    EXPECT_TRUE(Run(std::string("expect ") + At(kLeague, "Blue/blueDefeat") + " active"));
    ASSERT_TRUE(Run("key back"));
    // The league values above stay in place, so the dash, the 0 and the empty change must come
    // from the offline flag and not from missing numbers.
    standings.offline = true;  // played without the league server
    OpenResult(true);
    EXPECT_TRUE(Run(std::string("expect ") + At(kLeague, "Ranking/RankText") + " text #-"));
    EXPECT_TRUE(Run(std::string("expect ") + At(kLeague, "Ranking/RankScoreText") + " text 0"));
    EXPECT_TRUE(Run(std::string("expect ") + At(kLeague, "Ranking/RankScoreChangeText") + " text "));
}

TEST_F(Result, BackKeyWaitsForTheOpeningActsOnlyOnTopAndLeavesOnce) {
    info.result = 1;
    popups->OpenPopup_GameResult(info);
    // Far fewer than the 90 frames that OpenResult waits, so the opening is still playing when the
    // key arrives.
    t.Frames(2);
    ASSERT_TRUE(Run("key back"));  // the opening still runs
    EXPECT_EQ(flow.endPlays, 0);
    t.Frames(90);
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 430);
    t.Frames(1);
    ASSERT_TRUE(Run("key back"));  // closes the notice over it
    EXPECT_EQ(flow.endPlays, 0);
    EXPECT_TRUE(Run(std::string("expect ") + kResult + " active\nexpect " + kNotice + " inactive"));
    // Both keys come in one script, so the second arrives when the first has already started the
    // leave. It must not end play again.
    ASSERT_TRUE(Run("key back\nkey back"));
    EXPECT_EQ(flow.endPlays, 1);
    EXPECT_EQ(popups->openCount(), 0);
    tutorial.firstPlay = true;  // in a tutorial the key does nothing
    OpenResult();
    ASSERT_TRUE(Run("key back"));
    // Still the 1 from the leave above: the tutorial's key press added nothing.
    EXPECT_EQ(flow.endPlays, 1);
}

TEST_F(Result, VideoOfferOfflineBlockedWatchedAndFailed) {
    info.result = 0;
    CardReward(3);
    // CharacterCards gives -1 when there is no record, so the later sum of before + 3 relies on
    // the player already holding character 1.
    const int before = CharacterCards(1);
    OpenResult();
    const std::string tap = std::string("press ") + At(kResult, "Buttons/buttonShowAds");
    network.reachable = false;
    ASSERT_TRUE(Run(tap));
    EXPECT_TRUE(Run(std::string("expect ") + kNotice + " active\nexpect " + kNotice + "/Notice text " +
                    LocalizeManager::instance()->Word(430).Text));
    // The network is checked before the video is asked for, so an offline tap leads to the notice
    // alone.
    EXPECT_TRUE(video.asked.empty());
    ASSERT_TRUE(Run(std::string("press ") + kNotice + "/OKOnly/OK"));
    network.reachable = true;
    ASSERT_TRUE(Run(tap + "\n" + tap));  // a second tap within a second is ignored
    ASSERT_EQ(video.asked.size(), 1u);
    EXPECT_EQ(video.placement, AdsType::gameEndReward);
    video.Answer(0);  // skipped or failed: nothing, the offer stays
    EXPECT_EQ(CharacterCards(1), before);
    // Gets past the one-second guard on repeated taps; without it the next tap would be dropped
    // and no second request made.
    t.Frames(61);
    ASSERT_TRUE(Run(tap));
    ASSERT_EQ(video.asked.size(), 2u);
    // The second argument is the index of the request being answered: 0 is the one that already
    // failed, 1 the one now waiting. Success on the old one must not grant the cards.
    video.Answer(1, 0);  // a late answer to the older request counts for nothing
    EXPECT_EQ(CharacterCards(1), before);
    video.Answer(1, 1);
    video.Answer(1, 1);  // answered twice, granted once
    EXPECT_EQ(CharacterCards(1), before + 3);
    t.Frames(1);
    EXPECT_TRUE(Run(std::string("expect ") + kReveal + " active\nexpect " + kResult + " inactive"));
    // The reveal closes by itself, and play ends only after it, which is why the count is checked
    // below and not right after the answer.
    ASSERT_TRUE(Run(std::string("until ") + kReveal + " inactive 5"));
    t.Frames(1);
    EXPECT_EQ(flow.endPlays, 1);
    EXPECT_EQ(popups->openCount(), 0);
}

TEST_F(Result, WhatTheMatchEndCreditedIsShownNeverCreditedAgain) {
    info.result = 2;  // the world tour's first clear: the card is saved already
    CardReward(4);
    // Here the record has the amount after crediting, as the cards are already saved. Cards and
    // gold are noted now and must be the same at the end.
    info.currentAmount = CharacterCards(1);
    const int cards = CharacterCards(1);
    const int gold = UserDataManager::instance()->GetGold();
    OpenResult();
    ASSERT_TRUE(Run(std::string("press ") + At(kResult, "Buttons/buttonOpen")));
    EXPECT_TRUE(Run(std::string("expect ") + kReveal + " active"));
    ASSERT_TRUE(Run(std::string("until ") + kReveal + " inactive 5"));
    // With code 2 the offer appears only after the reward was opened, so the popup has to come
    // back from the reveal instead of leaving.
    EXPECT_TRUE(Run(std::string("expect ") + kResult + " active\nexpect " + At(kResult, "Buttons/buttonShowAds") + " active"));
    ASSERT_TRUE(Run(std::string("press ") + At(kResult, "Buttons/buttonSkip")));
    EXPECT_EQ(CharacterCards(1), cards);
    EXPECT_EQ(UserDataManager::instance()->GetGold(), gold);
    EXPECT_EQ(flow.endPlays, 1);

    // A tag-match chest: claiming flies it to the shop icon; the saved chests stay as they were.
    info = GameResultInfo{};
    // The fresh record above drops the card fields, so that only the chest is left to claim.
    info.result = 2;
    info.rewardType = 12;
    ChestReward(1);
    const int chests = UserDataManager::instance()->GetUserChestInfo(1) ? UserDataManager::instance()->GetUserChestInfo(1)->amount : 0;
    OpenResult();
    ASSERT_TRUE(Run(std::string("press ") + At(kResult, "Buttons/buttonOpen")));
    EXPECT_TRUE(Run(std::string("expect ") + At(kResult, "Main_ChestShop") + " active"));
    // The wait lets the flight to the shop icon finish; the offer buttons come after it.
    ASSERT_TRUE(Run(std::string("wait 1.1\nexpect ") + At(kResult, "Buttons/buttonShowAds") + " active"));
    const int after = UserDataManager::instance()->GetUserChestInfo(1) ? UserDataManager::instance()->GetUserChestInfo(1)->amount : 0;
    EXPECT_EQ(after, chests);
}

// A claimed chest flies to the shop icon, which shows beside the currency bar and the rank box,
// never over a counter of the bar, the rank or the outcome's ribbon.
TEST_F(Result, TheClaimedChestsShopIconCoversNothing) {
    // A rank change with rankData set makes the rank box show, so there is something beside the
    // icon to check against.
    standings.prev = 9;
    standings.now = 7;
    info.rankData = true;
    info.result = 2;
    ChestReward(1);
    OpenResult();
    ASSERT_TRUE(Run(std::string("press ") + At(kResult, "Buttons/buttonOpen")));
    // All three must be visible first. With the bar or the rank box hidden, the list of covered
    // parts could be empty without proving anything.
    ASSERT_TRUE(Run(std::string("expect ") + At(kResult, "Main_ChestShop") + " active\nexpect " + At(kResult, "Ranking") +
                    " active\nexpect UIManager/UIGoldGemRoot active"));
    eng::GameObject* icon = t.world.Find(At(kResult, "Main_ChestShop"));
    const eng::Rect at = icon->GetComponent<eng::RectTransform>()->WorldRect();
    std::vector<std::string> covered;
    // Notes the name of each visible text or image that overlaps the icon. Hidden and nearly
    // transparent parts are passed over.
    auto check = [&](const eng::Component& part, float alpha) {
        const eng::GameObject& g = part.gameObject();
        if (!part.isActiveAndEnabled() || !g.activeInHierarchy() || alpha <= 0.01f) return;
        bool mine = false, onScreen = false;
        // Walks up from the part to the root. Parts of the icon itself are left out, and only
        // those under the result popup or the currency bar count.
        for (const eng::GameObject* p = &g; p; p = p->parent()) {
            mine = mine || p == icon;
            onScreen = onScreen || p->name() == "Popup_GameResult" || p->name() == "UIGoldGemRoot";
        }
        const eng::Rect r = g.GetComponent<eng::RectTransform>()->WorldRect();
        // The limit is on area, 90000: a 400 by 200 part is still checked, while a 400 by 300 one
        // is taken for a background panel, which may lie under the icon.
        if (mine || !onScreen || r.width * r.height > 300 * 300) return;  // the panels behind
        // The comparisons are strict, so parts that only touch at an edge do not overlap: one
        // starting at x 100 is clear of an icon ending at 100.
        if (r.x < at.xMax() && at.x < r.xMax() && r.y < at.yMax() && at.y < r.yMax()) covered.push_back(g.name());
    };
    for (const eng::Text* text : t.world.FindObjectsOfType<eng::Text>())
        if (!text->text().empty()) check(*text, text->color().a);
    for (const eng::Image* image : t.world.FindObjectsOfType<eng::Image>()) check(*image, image->color().a);
    // Comparing with an empty list, not a count, makes a failure print the names of the covered
    // parts.
    EXPECT_EQ(covered, std::vector<std::string>{});
}

// The first-play tutorial's round-1 chest: the first clear saved it, and the tutorial opens it
// from the result at once; the shop sells no such chest, so it must not stay saved as well.
TEST_F(Result, TheTutorialOpensTheStarterChestItsFirstClearSaved) {
    UserDataManager* data = UserDataManager::instance();
    const auto held = [data](int no) {
        const UserChestInfo* c = data->GetUserChestInfo(no);
        return c ? c->amount : 0;
    };
    // Stands for the save made by the first clear, which the popup itself does not do.
    data->AddChestAmount(101, 1);
    // Chest 1 is watched as well, so that opening chest 101 cannot use up the wrong one unnoticed.
    const int wooden = held(1);
    tutorial.firstPlay = true;
    info.result = 2;
    ChestReward(101);
    OpenResult();
    ASSERT_TRUE(Run(std::string("press ") + At(kResult, "Buttons/buttonOpen")));
    EXPECT_EQ(held(101), 1);  // the claim only flies it to the shop icon
    ASSERT_TRUE(Run(std::string("wait 1.1\npress ") + At(kResult, "Buttons/buttonShowAds")));
    // In the tutorial the offer button opens the chest straight away, with no video asked for.
    EXPECT_TRUE(video.asked.empty());
    EXPECT_TRUE(Run("expect UIManager/UIPopupManager/Popup_ChestOpen2 active"));
    EXPECT_EQ(held(101), 0);
    EXPECT_EQ(held(1), wooden);
}

TEST_F(Result, NothingToOfferLeavesAtOnce) {
    // Neither a card nor a chest is set, only the fixture's plain reward, so the offer button has
    // nothing to give and simply leaves.
    info.result = 1;  // a replayed world-tour round without a retry card
    OpenResult();
    ASSERT_TRUE(Run(std::string("press ") + At(kResult, "Buttons/buttonShowAds")));
    EXPECT_EQ(flow.endPlays, 1);
    EXPECT_TRUE(video.asked.empty());
}

// The league result says whose side each outcome is: the player's team left, the rival's right.
TEST_F(Result, TheLeagueResultNamesBothSides) {
    flow.mode = GameMode::Mode_BattleNew;
    info.result = 0;
    info.blueCharacterList = {1, 2, 3};
    info.redCharacterList = {4, 5, 6};
    OpenResult(true);
    EXPECT_TRUE(Run("expect UIManager/UIPopupManager/Pop_BattleModeGameResult/Blue/blueDefeat active\n"
                    "expect UIManager/UIPopupManager/Pop_BattleModeGameResult/Blue/Side text Your team\n"
                    "expect UIManager/UIPopupManager/Pop_BattleModeGameResult/Red/redWin active\n"
                    "expect UIManager/UIPopupManager/Pop_BattleModeGameResult/Red/Side text Rival team"));
}

TEST_F(Result, ShotsOfAWonALostAndALeagueResult) {
    standings.prev = 12;
    standings.now = 9;
    info.rankData = true;
    info.result = 1;
    CardReward(5);
    OpenResult();
    EXPECT_TRUE(Run("shot shots/result_won.png\nkey back"));
    info.result = 0;
    info.rewardAmount = 30;
    OpenResult();
    EXPECT_TRUE(Run("shot shots/result_lost.png\nkey back"));
    flow.mode = GameMode::Mode_Battle3VS3;
    standings.league = {12, 1040, 1000};
    info.result = 1;
    info.blueCharacterList = {1, 2, 3};
    info.redCharacterList = {4, 5, 6};
    ChestReward(1);
    // The card from the earlier shots is still in the record; clearing its type leaves the chest
    // as the reward in this one.
    info.cardType = 0;
    OpenResult(true);
    EXPECT_TRUE(Run("shot shots/result_league.png"));
}

// The video offer's events as the game wires them: each answered video reaches the event service
// as a click followed by its outcome, both sent when the answer comes.
using ResultAsWired = ShellFixture;

// The record is filled by hand because the helpers belong to the other fixture, whose ports would
// also replace the way the events go out.
TEST_F(ResultAsWired, VideoEventsReachTheEventServiceWhenTheVideoAnswers) {
    GameResultInfo info;
    info.result = 0;
    info.rewardType = 12;
    info.rewardAmount = 120;
    info.blueCharacterList = {1};
    info.redCharacterList = {2};
    info.cardType = 1;
    info.cardNo = 1;
    info.cardAmount = 3;
    info.chestGoods = UIGoodsList::instance()->GetGoodsItem("Goods_Card_Character_01");
    popups->OpenPopup_GameResult(info);
    t.Frames(90);
    // Drops whatever was sent while the screen started and the popup opened, so the lists below
    // begin empty.
    eng::Analytics::Reset();
    using Events = std::vector<std::pair<std::string, std::string>>;
    // Keeps the events whose name starts with "Ads", in the order sent, each with its label or an
    // empty text if it has none.
    auto sent = [] {
        Events out;
        for (const auto& e : eng::Analytics::Sent())
            if (e.name.rfind("Ads", 0) == 0) out.emplace_back(e.name, e.values.count("label") ? e.values.at("label") : "");
        return out;
    };
    // The video itself answers when the test says; the events go where the game sends them.
    fakes::Video video;
    // Changes a copy of the ports in use, so all but the video stay as the game set them. Starting
    // from an empty PopupPorts would cut off the event service under test.
    PopupPorts ports = popups->ports();
    ports.video = &video;
    popups->SetPorts(ports);
    const std::string tap = std::string("press ") + kPopups + "/Popup_GameResult/Buttons/buttonShowAds";
    ASSERT_TRUE(Run(tap));
    ASSERT_EQ(video.asked.size(), 1u);
    EXPECT_EQ(sent(), Events{});  // asked, not answered yet
    video.Answer(0);
    EXPECT_EQ(sent(), (Events{{"AdsClick", "double"}, {"AdsFail", "double"}}));
    ASSERT_TRUE(Run("wait 1.1\n" + tap));
    ASSERT_EQ(video.asked.size(), 2u);
    video.Answer(1, 1);
    // The list grows from the reset on, so the failed video's pair still stands before the new
    // one.
    EXPECT_EQ(sent(), (Events{{"AdsClick", "double"}, {"AdsFail", "double"}, {"AdsClick", "double"},
                              {"AdsSuccess", "double"}}));
    // The sent events are kept outside the fixture, so they are cleared here for the tests that
    // follow.
    eng::Analytics::Reset();
}

}  // namespace
