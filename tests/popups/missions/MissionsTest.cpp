/*
 * Tests three sources of rewards: the daily missions with their bonus, the starter goals, and the
 * countdown reward in the lobby that pays for a watched video. Each test prepares the player's
 * data and, where time matters, the clock, then works the interface by path and compares the
 * stored gold or gems before and after. Several tests also call a claim method directly, to show
 * that the method itself refuses to pay and not just that its button is hidden. The last test
 * removes a widget from a layout and checks that the reward then does nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TimeManager.h"
#include "data/config/GameConfig.h"
#include "data/tables/TableManager.h"
#include "data/types/AchieveType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "engine/ui/Text.h"
#include "flow/shell/PopupPorts.h"
#include "flow/shell/UIPopup_Notice.h"
#include "popups/EconomyFixture.h"
#include "popups/missions/UIPopup_DailyMission.h"
#include "popups/missions/UIRotationAd.h"
#include "support/PlayerPurse.h"

namespace {

// Adds to the economy fixture the ports that the video rewards need, and readers for both the
// popups and the lobby.
class Missions : public EconomyFixture {
protected:
    // The base has to run first, as it provides the popups. The current ports are read, two are
    // replaced and the set is put back whole, so the other ports keep their values.
    void SetUp() override {
        EconomyFixture::SetUp();
        PopupPorts ports = popups->ports();
        ports.video = &video;
        ports.network = &network;
        popups->SetPorts(ports);
    }
    std::string Text(const std::string& path) const {
        eng::GameObject* g = popups->gameObject().FindChild(path);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A path that does not exist counts as inactive, the same as a hidden object.
    bool Active(const std::string& path) const {
        eng::GameObject* g = popups->gameObject().FindChild(path);
        return g && g->activeInHierarchy();
    }
    // Searches the whole world, because the lobby's widgets do not sit under the popups root.
    std::string LobbyText(const std::string& path) const {
        eng::GameObject* g = t.world.Find(path);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Switching the widget off and on makes it read its data again after the test has changed the
    // player or the clock. A failed assertion in here leaves only this helper, and the calling
    // test goes on.
    void Refresh(const std::string& path) {
        eng::GameObject* g = t.world.Find(path);
        ASSERT_NE(g, nullptr);
        g->SetActive(false);
        g->SetActive(true);
        t.Frames(1);
    }
    // Rows count from 1: Row(2, "Disable") gives "Popup_DailyMission/Mission02/Disable". The fixed
    // 0 in the name limits it to one digit.
    static std::string Row(int i, const std::string& rest) {
        return "Popup_DailyMission/Mission0" + std::to_string(i) + "/" + rest;
    }
};

// Three missions finished just before midnight: the bonus is still the old day's and pays once;
// when the countdown runs out the new day's set shows, all open again.
TEST_F(Missions, ThreeMissionsAcrossMidnightPayTheBonusOnce) {
    // Twenty seconds before midnight. The clock is set before the missions are created, so that
    // the set belongs to the old day.
    t.clock->SetLocal(2026, 3, 2, 23, 59, 40);
    UserDataManager* data = UserDataManager::instance();
    ASSERT_TRUE(data->CheckNewDailyMission());
    const int day = TimeManager::instance()->GetCurrentDay();
    data->GetDailyMissionInfo().completeMissionNo = 103;  // the 20-gem bonus
    // All nine mission types get 500, so the three in today's set are finished whichever types
    // they are.
    for (int type = 1; type <= 9; ++type) data->UpdateDailyMissionRecord(static_cast<DailyMissionType>(type), 500);
    ASSERT_TRUE(Run("press UIManager/UIMain/UILobbyLeft/Main/Main_DailyMission"));
    ASSERT_TRUE(Run("shot shots/daily_mission.png"));
    // The bonus counts claimed missions, not finished ones, so it still reads 0/3 here.
    EXPECT_EQ(Text("Popup_DailyMission/Bonus/Progress/ProgressText"), "0/3");
    for (int i = 1; i <= 3; ++i) {
        // A finished mission hides its progress and offers the claim; claiming then switches the
        // row to its disabled part with the countdown.
        EXPECT_FALSE(Active(Row(i, "Enable/Progress")));
        ASSERT_TRUE(Run(Line("press", Row(i, "Enable/ButtonClaim"))));
        EXPECT_TRUE(Active(Row(i, "Disable")));
    }
    // Index 2 is the third mission, whose claim was the last, and State 1 marks it as claimed.
    EXPECT_EQ(Stored().dailyMissionInfo->missionInfo[2].State, 1);
    EXPECT_TRUE(Active("Popup_DailyMission/Bonus/ButtonClaim"));
    const std::string wait = Text(Row(1, "Disable/WaitTime"));
    // Twenty seconds were left when the clock was set, and the countdown may have lost one since.
    EXPECT_TRUE(wait == "00:00:20" || wait == "00:00:19") << wait;
    ASSERT_TRUE(Run("shot shots/daily_mission_claimed.png"));

    // The clock moves from 23:59:40 to ten seconds past midnight, while the save still holds the
    // old day's set.
    t.clock->Advance(30);  // past midnight, the bonus not yet taken
    const int gems = Gems(Stored());
    ASSERT_TRUE(Run(Line("press", "Popup_DailyMission/Bonus/ButtonClaim")));
    EXPECT_EQ(Gems(Stored()), gems + 20);
    EXPECT_EQ(Stored().dailyMissionInfo->completeMissionState, 1);
    EXPECT_EQ(Text("Popup_DailyMission/Bonus/Progress/ProgressText"), "0/3");
    // Claims once more past the button: the state is already 1, so the gems must stay at 20 more
    // than before.
    popups->gameObject().FindChild("Popup_DailyMission")->GetComponent<UIPopup_DailyMission>()->OnClaim();
    EXPECT_EQ(Gems(Stored()), gems + 20);

    // The condition reads the save, so the new day's set has to be stored and not merely shown.
    // The frame limit makes the test fail instead of waiting forever.
    ASSERT_TRUE(t.StepUntil([&] { return Stored().dailyMissionInfo->day != day; }, 60 * 40));
    t.Frames(2);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Active(Row(i, "Enable/Progress"))) << i;
    EXPECT_EQ(Stored().dailyMissionInfo->completeMissionState, 0);
}

// A bonus row the table lacks is neither shown nor paid.
TEST_F(Missions, ABonusMissingFromTheTableIsNotShownOrPaid) {
    UserDataManager* data = UserDataManager::instance();
    data->CheckNewDailyMission();
    data->GetDailyMissionInfo().completeMissionNo = 999;
    // With all missions marked as claimed the bonus would be due, so the missing table row is the
    // one thing that holds it back.
    for (auto& m : data->GetDailyMissionInfo().missionInfo) m.State = 1;
    // Puts the prepared state into the save, which the checks below read.
    data->Save();
    const int gems = Gems(Stored()), gold = Gold(Stored());
    popups->OpenPopup_DailyMission({});
    t.Frames(1);
    EXPECT_FALSE(Active("Popup_DailyMission/Bonus/ButtonClaim"));
    EXPECT_FALSE(Active("Popup_DailyMission/Bonus/Goods"));
    // The button is hidden, so the claim is called directly. It must neither pay nor mark the
    // bonus as taken.
    popups->gameObject().FindChild("Popup_DailyMission")->GetComponent<UIPopup_DailyMission>()->OnClaim();
    EXPECT_EQ(Gems(Stored()), gems);
    EXPECT_EQ(Gold(Stored()), gold);
    EXPECT_EQ(Stored().dailyMissionInfo->completeMissionState, 0);
}

// Goals claimed one by one, then all at once: each pays once, a new fighter from either claim
// announces the leagues, and the starter goals end for good.
TEST_F(Missions, StarterGoalsOneByOneThenAllAtOnce) {
    UserDataManager* data = UserDataManager::instance();
    data->SetCurrentWorldTourRoundNo(4);
    data->UpdateAchievementRecord(AchieveType::doBattleSurvivalMode, 1);
    popups->OpenPopup_StarterPack();
    t.Frames(1);
    EXPECT_EQ(Text("Pop_StarterPack/Progress/ProgressText"), "1/3");
    EXPECT_TRUE(Active("Pop_StarterPack/Goal02/ButtonClaim"));
    EXPECT_FALSE(Active("Pop_StarterPack/Goal03/ButtonClaim"));  // no 3 vs 3 match yet
    ASSERT_TRUE(Run("shot shots/starter_goals.png"));
    const GameConfig* config = GameConfig::instance();
    const int gold = Gold(Stored());
    ASSERT_TRUE(Run(Line("press", "Pop_StarterPack/Goal02/ButtonClaim")));
    // The amount comes from the config, so a changed reward does not break this check; the 50 gems
    // of the claim-all step further down are fixed in the test.
    EXPECT_EQ(Gold(Stored()), gold + config->GetStarterReward(GameMode::Mode_BattleSurvival)->reward.amount);
    EXPECT_TRUE(data->CheckGameModePlay(GameMode::Mode_BattleSurvival));
    EXPECT_TRUE(Active("Pop_StarterPack/Goal02/Complete"));

    data->UpdateAchievementRecord(AchieveType::doBattle3VS3Mode, 1);
    // The match was recorded while the popup was open, so it is closed and opened again to show
    // the new state.
    popups->ClosePopup(false);
    t.Frames(1);
    popups->OpenPopup_StarterPack();
    t.Frames(1);
    // Still hidden at this point; it is pressed below, after the third goal's claim has brought
    // the text to 3/3.
    EXPECT_FALSE(Active("Pop_StarterPack/ButtonClaimAll"));
    ASSERT_TRUE(Run(Line("press", "Pop_StarterPack/Goal03/ButtonClaim")));
    EXPECT_EQ(flow.unlockChecks, 1);  // the reward is a new fighter: revealed and announced
    EXPECT_TRUE(popups->IsOpen(popups->gameObject().FindChild("Pop_BuyCardItem")));
    // Closes the card reveal, which lies over the goals, so that their popup is on top again.
    popups->ClosePopup(false);
    t.Frames(2);
    EXPECT_EQ(Text("Pop_StarterPack/Progress/ProgressText"), "3/3");
    const int gems = Gems(Stored());
    // Pays 50 gems and character 4 together. That new fighter causes the second unlock check, and
    // the goals popup gives way to the completion popup.
    ASSERT_TRUE(Run(Line("press", "Pop_StarterPack/ButtonClaimAll")));
    EXPECT_EQ(Gems(Stored()), gems + 50);
    EXPECT_NE(data->GetCharacterInfo(4), nullptr);
    EXPECT_EQ(flow.unlockChecks, 2);
    EXPECT_TRUE(data->CheckClearAllStarterPack());
    EXPECT_EQ(Stored().completeStarterPack, 1);
    EXPECT_TRUE(popups->IsOpen(popups->gameObject().FindChild("Pop_StarterPackComplete")));
    EXPECT_FALSE(popups->IsOpen(popups->gameObject().FindChild("Pop_StarterPack")));
    // Claiming everything logs one finish event in place of a further event per goal.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"OnStarterPack_02:", "OnStarterPack_03:", "OnStarterPack_Finish:"}));
}

// The countdown reward: claimable only once its wait is over; a skipped video pays nothing and
// keeps the row; a watched one pays and starts the next row's wait.
TEST_F(Missions, TheCountdownRewardPaysForAWatchedVideoAfterItsWait) {
    const std::string widget = "UIManager/UIMain/UILobbyLeft/Main/RotationAd";
    UserDataManager* data = UserDataManager::instance();
    data->SetRotateAdInfo(1);  // row 1: 100 gold after 300 s
    // The lobby was already showing when the row was set, so the widget has to be refreshed to
    // pick it up.
    Refresh(widget);
    t.Frames(1);
    ASSERT_TRUE(Run("expect " + widget + "/ButtonClaim inactive"));
    // The time has a fixed width with leading zeros, so comparing the strings orders them like the
    // times: "00:04:59" sorts before "00:05:00".
    EXPECT_TRUE(LobbyText(widget + "/Disable/RemainTime").starts_with("00:0")) << LobbyText(widget + "/Disable/RemainTime");
    EXPECT_TRUE(LobbyText(widget + "/Disable/RemainTime") <= "00:05:00");
    // One second more than the row's wait of 300.
    t.clock->Advance(301);
    Refresh(widget);  // the lobby shows the main page again
    ASSERT_TRUE(Run("until " + widget + "/ButtonClaim active 2"));
    ASSERT_TRUE(Run("shot shots/countdown_reward.png"));
    const int gold = Gold(Stored());
    // The outcome is set in the same script before the press. After a skipped video the gold and
    // the row number stay as they were and the button remains.
    ASSERT_TRUE(Run("video skipped\npress " + widget + "/ButtonClaim"));
    EXPECT_EQ(Gold(Stored()), gold);
    EXPECT_EQ(data->GetRotateAdInfo().rewardNo, 1);
    ASSERT_TRUE(Run("expect " + widget + "/ButtonClaim active"));
    ASSERT_TRUE(Run("wait 1.1\nvideo watched\npress " + widget + "/ButtonClaim"));
    EXPECT_EQ(Gold(Stored()), gold + 100);
    EXPECT_EQ(Stored().rotateAdInfo->rewardNo, 2);
    // The next wait counts from the moment of the claim, not from the end of the previous one.
    EXPECT_EQ(Stored().rotateAdInfo->startTime, TimeManager::instance()->GetCurrentTime());
    ASSERT_TRUE(Run("expect " + widget + "/ButtonClaim inactive"));
    EXPECT_TRUE(LobbyText(widget + "/Disable/RemainTime") <= "00:10:00");
    // Row 2 waits ten minutes; the lower bound allows two seconds to have passed since the claim.
    EXPECT_TRUE(LobbyText(widget + "/Disable/RemainTime") >= "00:09:58");
    network.reachable = false;
    // The wait of 600 s is over, so the button shows even offline, but pressing it brings up the
    // notice. The list of requested videos below still holds the two from before.
    t.clock->Advance(601);
    Refresh(widget);
    ASSERT_TRUE(Run("until " + widget + "/ButtonClaim active 2\npress " + widget + "/ButtonClaim"));
    EXPECT_EQ(popups->notice()->stringCode(), 430);
    EXPECT_EQ(video.placements, (std::vector<AdsType>{AdsType::rotateReward, AdsType::rotateReward}));
}

// A countdown reward whose layout lacks its amount names the missing widget when it binds and
// then stays still: shown, claimed or paid, it never calls through the missing one.
TEST_F(Missions, ACountdownRewardLayoutMissingAWidgetIsNamedAndStaysStill) {
    const nlohmann::json* shipped = eng::Templates::Find("ui/popups/missions/RotationAd");
    ASSERT_NE(shipped, nullptr);
    // Works on a copy, so the shipped template stays whole for whatever uses it next.
    nlohmann::json layout = *shipped;
    auto& children = layout["children"];
    const auto before = children.size();
    // Children without a name read as "" and are kept; just the one named Amount is left out.
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& c : children)
        if (c.value("name", "") != "Amount") kept.push_back(c);
    children = kept;
    // Makes sure that exactly one child was removed. If the layout no longer had an Amount, the
    // rest of the test would run on a complete widget and prove nothing.
    ASSERT_EQ(children.size(), before - 1);
    UserDataManager::instance()->SetRotateAdInfo(1);
    // Has to exist before the layout is instantiated, because the message is logged while the
    // widget binds.
    eng::LogCapture log;
    eng::GameObject* ad = eng::Templates::InstantiateJson(t.world, layout);
    ASSERT_NE(ad, nullptr);
    t.Frames(2);
    EXPECT_TRUE(log.Contains("required widget \"Amount\" is missing")) << log.Contains("Amount");
    auto* widget = ad->GetComponent<UIRotationAd>();
    ASSERT_NE(widget, nullptr);
    const int gold = Gold(Stored());
    // Calls showing, claiming and paying one after the other, each of which would otherwise reach
    // the missing amount.
    widget->SetInfo();
    widget->OnGetItem();
    widget->GetReward();
    t.Frames(2);
    EXPECT_EQ(Gold(Stored()), gold);
    // Still row 1: the reward was not paid, and the countdown did not move on to the next row
    // either.
    EXPECT_EQ(UserDataManager::instance()->GetRotateAdInfo().rewardNo, 1);
}

}  // namespace
