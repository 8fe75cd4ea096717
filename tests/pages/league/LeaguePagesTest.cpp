// The league pages driven as a player would, against the loopback league servers: the team
// slots, the start of a match against a player, a computer team, four survival opponents or
// offline, crafted and missing start answers, and the profile upload.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserBattleModeData.h"
#include "core/TimeManager.h"
#include "data/tables/TableManager.h"
#include "engine/anim/Animation.h"
#include "pages/league/LeaguePageFixture.h"
#include "pages/league/UIBattle_SelectCharacter.h"
#include "pages/league/UIPageBattleNew.h"
#include "pages/league/UIPageBattleSurvival.h"
#include "popups/league/UIPopup_BattleModeSelectCharacter.h"

namespace {

constexpr GameMode kRelayMode = GameMode::Mode_BattleNew;
constexpr GameMode kSurvivalMode = GameMode::Mode_BattleSurvival;

std::string PlayerRecord(const std::string& name, const std::string& c1, const std::string& c2, const std::string& c3) {
    UserBattleModeData d;
    d.nickName = name;
    d.grade = 12;
    d.countryCode = "FR";
    d.character01 = c1;
    d.character02 = c2;
    d.character03 = c3;
    return AES256Cipher::AES_encrypt(RecordToJson(d), AES256Cipher::LeagueKey()).value_or("");
}

void Broadcast(UIMessageDefine id, int param1, int param2) {
    UIMessage m;
    m.messageID = id;
    m.param1 = param1;
    m.param2 = param2;
    UIMessageProcess::instance()->ProcessMessage(m);
}

class LeaguePages : public LeaguePageFixture {
protected:
    UIPageBattleNew* Relay() const { return At(kRelay)->GetComponent<UIPageBattleNew>(); }
    UIPageBattleSurvival* Survival() const { return At(kSurvival)->GetComponent<UIPageBattleSurvival>(); }
    ProtocolServer& Server(GameMode mode) { return leagueServer.http(mode); }
    // Presses start and waits (with the socket's pauses) until the page has its answer.
    void StartAndWait(const char* page) {
        ASSERT_TRUE(Run(std::string("press ") + In(page, "StartGame/Enable")));
        ASSERT_TRUE(Until([&] { return !Shown(In(page, "StartGame/Loading")); }));
    }
    // The season the lobby's mode button loads before it opens a league page: a result is
    // reported to the league only while a season runs.
    void LoadSeason(GameMode mode) {
        int answer = -2;
        coms->RequestBattleModeSeasonInfo(mode, me, 0, [&](int r) { answer = r; });
        ASSERT_TRUE(Until([&] { return answer != -2; }));
        ASSERT_EQ(coms->GetData(mode)->seasonState, 1);
    }
    // Plays the started match to its result popup and closes it, back on the league page.
    void PlayToTheEnd(GameMode mode) {
        const char* end = mode == kSurvivalMode ? "endgamesurvival" : "endgame";
        ASSERT_TRUE(Play([&] { return Server(mode).RequestCount(end) > 0; }));
        // The survival league ends on the places popup, the team leagues on the league result.
        const char* result = mode == kSurvivalMode ? "UIManager/UIPopupManager/Popup_GameResult" : kResult;
        ASSERT_TRUE(Until([&] { return Shown(result); }, 3000));
        ASSERT_TRUE(Run("wait 1.5\nkey back\nframes 2"));
        ASSERT_FALSE(InMatch());
    }
};

TEST_F(LeaguePages, TeamSlotsShowTheSavedTeamAndKeepOneCharacterInOneSlot) {
    SetTeam(kRelayMode, 1, 0, 3);
    Enter(kRelayMode);
    EXPECT_TRUE(Shown(In(kRelay, "StartGame/Disable")));
    EXPECT_FALSE(Shown(In(kRelay, "StartGame/Enable")));
    EXPECT_TRUE(Shown(In(kRelay, "Slots/Slot1/SelectGuide")));
    EXPECT_FALSE(Shown(In(kRelay, "Slots/Slot1/UpgradeButton")));
    EXPECT_TRUE(Shown(In(kRelay, "Slots/Slot0/CharacterInfo")));
    // The greyed start button calls attention to the empty slot only.
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "StartGame/Disable")));
    auto guide = [&](int slot) {
        return At(In(kRelay, "Slots/Slot" + std::to_string(slot) + "/SelectGuide"))->GetComponent<eng::Animation>();
    };
    EXPECT_TRUE(guide(1)->isPlaying());
    EXPECT_FALSE(guide(0)->isPlaying());

    // Character 1 moves from slot 0 to slot 1: slot 0 empties itself and the saved team follows.
    Broadcast(UIMessageDefine::SelectBattleModeCharacter, 1, 1);
    t.Frames(1);
    EXPECT_EQ(udm->GetBattleModeCharacter(kRelayMode, 0), 0);
    EXPECT_EQ(udm->GetBattleModeCharacter(kRelayMode, 1), 1);
    EXPECT_EQ(udm->GetBattleModeCharacter(kRelayMode, 2), 3);
    EXPECT_TRUE(Shown(In(kRelay, "Slots/Slot0/SelectGuide")));
    EXPECT_TRUE(Shown(In(kRelay, "StartGame/Disable")));

    // A full team uploads its profile; choosing the character a slot holds already changes nothing.
    Broadcast(UIMessageDefine::SelectBattleModeCharacter, 0, 2);
    EXPECT_TRUE(Shown(In(kRelay, "StartGame/Enable")));
    ASSERT_TRUE(Until([&] { return leagueServer.HasPlayer(kRelayMode, me); }));
    const int uploads = Server(kRelayMode).RequestCount("updateplayerinfo");
    Broadcast(UIMessageDefine::SelectBattleModeCharacter, 0, 2);
    t.Frames(5);
    EXPECT_EQ(Server(kRelayMode).RequestCount("updateplayerinfo"), uploads);
}

TEST_F(LeaguePages, TheCharacterPopupPutsAnOwnedCharacterIntoTheSlotOrBuysItFirst) {
    SetTeam(kRelayMode, 0, 0, 0);
    Enter(kRelayMode);
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "Slots/Slot2") + "\nframes 3"));
    ASSERT_TRUE(Shown(kSelectPopup));
    auto* popup = At(kSelectPopup)->GetComponent<UIPopup_BattleModeSelectCharacter>();
    EXPECT_EQ(popup->slot(), 2);
    // The list reports its centre, an owned character first.
    const int centred = popup->centred();
    ASSERT_GT(centred, 0);
    EXPECT_TRUE(Shown(In(kSelectPopup, "ButtonSelect")));
    ASSERT_TRUE(Run(std::string("press ") + In(kSelectPopup, "ButtonSelect") + "\nframes 2"));
    EXPECT_FALSE(Shown(kSelectPopup));
    EXPECT_EQ(udm->GetBattleModeCharacter(kRelayMode, 2), centred);
    EXPECT_TRUE(Shown(In(kRelay, "Slots/Slot2/CharacterInfo")));

    // An unowned character shows its price; too little gold buys nothing, enough buys it.
    int unowned = 0;
    for (const auto& [no, row] : TableManager::instance()->CharacterList)
        if (!udm->IsCharacterUnlock(no) && row.PriceType == ItemPriceType::gold && row.Price > 0) unowned = no;
    ASSERT_GT(unowned, 0);
    const int price = TableManager::instance()->GetCharacterInfo(unowned)->Price;
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "Slots/Slot0") + "\nframes 3"));
    Broadcast(UIMessageDefine::CharacterChange, unowned, 0);
    EXPECT_TRUE(Shown(In(kSelectPopup, "ButtonBuy")));
    EXPECT_EQ(TextAt(In(kSelectPopup, "ButtonBuy/Text_Price")), std::to_string(price));
    udm->UseGold(udm->GetGold());
    udm->AddGold(price - 1);
    popup->OnBuy();
    t.Frames(2);
    EXPECT_FALSE(udm->IsCharacterUnlock(unowned));
    EXPECT_EQ(udm->GetGold(), price - 1);
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Pop_Notice/OKOnly/OK\nframes 2"));
    udm->AddGold(1);
    popup->OnBuy();
    EXPECT_TRUE(udm->IsCharacterUnlock(unowned));
    EXPECT_EQ(udm->GetGold(), 0);
    EXPECT_TRUE(Shown(In(kSelectPopup, "ButtonSelect")));
    EXPECT_TRUE(Shown(kSelectPopup));
}

TEST_F(LeaguePages, ARelayMatchAgainstTheComputerIsPlayedReportedAndItsRankChangeShown) {
    // Placed in league 1 already, so the start notes a rank to compare with.
    leagueServer.SetPlayer(kRelayMode, me, {udm->GetBattleModeUserInfo(kRelayMode), 1, 30});
    LoadSeason(kRelayMode);
    Enter(kRelayMode);
    ASSERT_TRUE(Run("autoplay on"));
    StartAndWait(kRelay);
    ASSERT_TRUE(InMatch());
    const auto& info = GameManager::instance()->lastMatchInfo();
    EXPECT_EQ(info->enemyName, "Robo");
    EXPECT_FALSE(GameManager::instance()->BattleModeOfflineMode());
    ASSERT_EQ(info->characterListRed.size(), 1u);
    EXPECT_EQ(info->characterListRed[0].size(), 3u);
    PlayToTheEnd(kRelayMode);
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_BattleNew);
    EXPECT_GT(leagueServer.GetPlayer(kRelayMode, me).leagueNo, 0);
    // The rank change comes 2 s after the return.
    ASSERT_TRUE(Until([&] { return Shown(In(kRelay, "RankChange")); }, 600));
    const TableManager* tables = TableManager::instance();
    EXPECT_EQ(TextAt(In(kRelay, "RankChange/Text")),
              tables->GetLanguageWord(UIPageLeague::kRankKeptWord, tables->DisplayLanguage())->Text + " 1");
}

TEST_F(LeaguePages, ARankAnsweredOnlyAfterTheStartIsTheRankTheMatchIsComparedWith) {
    leagueServer.SetPlayer(kRelayMode, me, {udm->GetBattleModeUserInfo(kRelayMode), 1, 30});
    LoadSeason(kRelayMode);
    // The rank the page asks for on entry answers after the start a quick player presses.
    Server(kRelayMode).SetSlowDelay(std::chrono::milliseconds(400));
    Server(kRelayMode).Fail("getmyrank", ServerFault::SlowReply);
    Enter(kRelayMode);
    ASSERT_TRUE(Run("autoplay on"));
    StartAndWait(kRelay);
    ASSERT_TRUE(InMatch());
    const BattleModeData* data = coms->GetData(kRelayMode);
    ASSERT_TRUE(Until([&] { return data->myRank != 0; }));
    EXPECT_EQ(data->myRankGameStart, data->myRank);
    PlayToTheEnd(kRelayMode);
    ASSERT_TRUE(Until([&] { return Shown(In(kRelay, "RankChange")); }, 600));
}

TEST_F(LeaguePages, ARelayMatchAgainstAPlayerFieldsThePlayersTeam) {
    Played(AchieveType::doBattleNewMode, 5);
    leagueServer.SetPlayer(kRelayMode, "ZZZZZZZZZZZZZZZZ",
                           {PlayerRecord("Rival", "0402020000", "0301010000", "0201010000"), 1, 40});
    LoadSeason(kRelayMode);
    Enter(kRelayMode);
    ASSERT_TRUE(Run("autoplay on"));
    StartAndWait(kRelay);
    ASSERT_TRUE(InMatch());
    const auto& info = GameManager::instance()->lastMatchInfo();
    EXPECT_EQ(info->enemyName, "Rival");
    EXPECT_EQ(info->enemyScore, 40);
    ASSERT_EQ(info->characterListRed.size(), 1u);
    ASSERT_EQ(info->characterListRed[0].size(), 3u);
    EXPECT_EQ(info->characterListRed[0][0].characterNo, 4);
    EXPECT_EQ(info->characterListRed[0][0].lv, 2);
    EXPECT_EQ(info->characterListRed[0][2].characterNo, 2);
    PlayToTheEnd(kRelayMode);
}

TEST_F(LeaguePages, ACraftedOpponentIsPlayedWithoutItsBadMembersAndAnUnreadableOneOffersTheOfflineMatch) {
    Played(AchieveType::doBattleNewMode, 5);
    Enter(kRelayMode);
    // Characters 0 and 99 and a level of 99.
    Server(kRelayMode).Answer("startgame", 200,
                              "1&1&" + PlayerRecord("Mallory", "0000000000", "9901010000", "0299990000") + "&5&7&0");
    StartAndWait(kRelay);
    ASSERT_TRUE(InMatch());
    const auto& red = GameManager::instance()->lastMatchInfo()->characterListRed;
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(red[0].size(), 3u);
    for (const auto& f : red[0]) EXPECT_TRUE(TableManager::instance()->GetCharacterInfo(f.characterNo)) << f.characterNo;
    EXPECT_EQ(red[0][2].characterNo, 2);
    EXPECT_EQ(red[0][2].lv, static_cast<int>(TableManager::instance()->CharacterUpgradeList.Find(2)->size()));
    GameManager::instance()->EndPlay(false);
    t.Frames(2);

    // A record that does not decipher: the failure notice offers the offline match and is reported.
    Enter(kRelayMode);
    Server(kRelayMode).Answer("startgame", 200, "1&1&bm90IGEgY2lwaGVy&5&7&0");
    StartAndWait(kRelay);
    EXPECT_FALSE(InMatch());
    EXPECT_TRUE(Shown("UIManager/UIPopupManager/Pop_Notice"));
    EXPECT_TRUE(Until([&] { return Server(kRelayMode).RequestCount("errormsg") == 1; }));
}

TEST_F(LeaguePages, OfflineTheNoticeOffersAMatchAgainstAComputerTeam) {
    network->SetReachable(false);
    Enter(kRelayMode);
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "StartGame/Enable")));
    ASSERT_TRUE(Shown("UIManager/UIPopupManager/Pop_Notice"));
    // Cancel leaves the page as it was.
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Pop_Notice/OKCancel/Cancel\nframes 2"));
    EXPECT_FALSE(InMatch());
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "StartGame/Enable") +
                    "\npress UIManager/UIPopupManager/Pop_Notice/OKCancel/OK\nframes 2"));
    ASSERT_TRUE(InMatch());
    EXPECT_TRUE(GameManager::instance()->BattleModeOfflineMode());
    const auto& info = GameManager::instance()->lastMatchInfo();
    EXPECT_EQ(info->enemyName, "AI");
    EXPECT_EQ(info->enemyRank, 0);
    EXPECT_EQ(Server(kRelayMode).RequestCount("startgame"), 0);
}

TEST_F(LeaguePages, AStartThatNeverAnswersLocksThePageOnlyUntilTheRequestsBound) {
    Enter(kRelayMode);
    Server(kRelayMode).SetSlowDelay(std::chrono::milliseconds(4000));
    Server(kRelayMode).Fail("startgame", ServerFault::SlowReply);
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "StartGame/Enable")));
    ASSERT_TRUE(Until([&] { return Server(kRelayMode).RequestCount("startgame") == 1; }));
    EXPECT_TRUE(Shown(In(kRelay, "StartGame/Loading")));
    // Locked: a second start sends nothing, and neither back leaves the page.
    Relay()->OnStartGame();
    ASSERT_TRUE(Run("key back\nframes 2"));
    Relay()->OnBack();
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_BattleNew);
    PastTheBound();
    t.Frames(90);
    EXPECT_FALSE(Shown(In(kRelay, "StartGame/Loading")));
    EXPECT_TRUE(Shown("UIManager/UIPopupManager/Pop_Notice"));
    EXPECT_TRUE(Until([&] { return Server(kRelayMode).RequestCount("errormsg") == 1; }));
    EXPECT_EQ(Server(kRelayMode).RequestCount("startgame"), 1);
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Pop_Notice/OKCancel/Cancel\nframes 2\nkey back\nframes 2"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
}

// A headless run steps frames far faster than real time: a start answered a second and a half
// later, after more than the bound's seconds of frames, still starts the match.
TEST_F(LeaguePages, AStartAnsweredAfterTheBoundsFramesButInTimeStillStarts) {
    LoadSeason(kSurvivalMode);
    Enter(kSurvivalMode);
    Server(kSurvivalMode).SetSlowDelay(std::chrono::milliseconds(1500));
    Server(kSurvivalMode).Fail("startgamesurvival", ServerFault::SlowReply);
    ASSERT_TRUE(Run(std::string("press ") + In(kSurvival, "StartGame/Enable")));
    ASSERT_TRUE(Until([&] { return Server(kSurvivalMode).RequestCount("startgamesurvival") == 1; }));
    t.Frames(static_cast<int>(UIPageLeague::kStartBoundSeconds * 60) + 60);
    ASSERT_TRUE(Until([&] { return !Shown(In(kSurvival, "StartGame/Loading")); }));
    EXPECT_FALSE(Shown("UIManager/UIPopupManager/Pop_Notice"));
    EXPECT_EQ(TextAt(In(kSurvival, "Enemies/Enemy0/PlayerName")), "Robo1");
    ASSERT_TRUE(Run("wait 3.1"));
    EXPECT_TRUE(InMatch());
}

TEST_F(LeaguePages, TheChangedTeamFlagIsClearedOnlyOnceTheServerStoredTheProfile) {
    udm->updateBattleModeNewData = true;
    Server(kRelayMode).Fail("updateplayerinfo", ServerFault::EmptyReply);
    Enter(kRelayMode);
    ASSERT_TRUE(Until([&] { return Server(kRelayMode).RequestCount("updateplayerinfo") == 1; }));
    t.Frames(30);
    EXPECT_TRUE(udm->updateBattleModeNewData);
    Enter(kSurvivalMode);
    Enter(kRelayMode);
    ASSERT_TRUE(Until([&] { return !udm->updateBattleModeNewData; }));
    EXPECT_EQ(Server(kRelayMode).RequestCount("updateplayerinfo"), 2);
    // An incomplete team has nothing to send; its flag waits for a complete one.
    SetTeam(kRelayMode, 1, 0, 0);
    udm->updateBattleModeNewData = true;
    Enter(kSurvivalMode);
    Enter(kRelayMode);
    t.Frames(10);
    EXPECT_TRUE(udm->updateBattleModeNewData);
    EXPECT_EQ(Server(kRelayMode).RequestCount("updateplayerinfo"), 2);
}

// A team change whose upload fails is sent again at the next occasion: the page's next opening,
// or the next match start, whichever comes first; the server ends up with the new team.
TEST_F(LeaguePages, AFailedUploadAfterATeamChangeGoesOutAgainAtTheNextOpeningOrStart) {
    for (const bool byStart : {false, true}) {
        SCOPED_TRACE(byStart ? "match start" : "page opening");
        SetTeam(kRelayMode, 1, 2, 3);
        Enter(kRelayMode);
        t.Frames(5);
        const int before = Server(kRelayMode).RequestCount("updateplayerinfo");
        Server(kRelayMode).Fail("updateplayerinfo", ServerFault::EmptyReply);
        Broadcast(UIMessageDefine::SelectBattleModeCharacter, byStart ? 1 : 0, 4);  // a new team
        ASSERT_TRUE(Until([&] { return Server(kRelayMode).RequestCount("updateplayerinfo") == before + 1; }));
        t.Frames(10);
        const std::string profile = udm->GetBattleModeUserInfo(kRelayMode);
        ASSERT_NE(leagueServer.GetPlayer(kRelayMode, me).record, profile);
        if (byStart) {
            LoadSeason(kRelayMode);
            StartAndWait(kRelay);
        } else {
            Enter(kSurvivalMode);
            Enter(kRelayMode);
        }
        ASSERT_TRUE(Until([&] { return leagueServer.GetPlayer(kRelayMode, me).record == profile; }));
        EXPECT_TRUE(Until([&] { return !udm->updateBattleModeNewData; }));
        EXPECT_EQ(Server(kRelayMode).RequestCount("updateplayerinfo"), before + 2);
        if (byStart) {
            ASSERT_TRUE(InMatch() || Until([&] { return InMatch(); }));
            break;
        }
    }
}

// A player who picks the survival fighter on the page and starts at once uploads the profile
// once: the start does not send again what the pick has on its way.
TEST_F(LeaguePages, ASurvivalStartAfterPickingTheFighterUploadsTheProfileOnce) {
    LoadSeason(kSurvivalMode);
    udm->SetBattleModeCharacter(kSurvivalMode, 0, 0);
    Enter(kSurvivalMode);
    Broadcast(UIMessageDefine::SelectBattleModeCharacter, 0, 4);
    ASSERT_TRUE(Run(std::string("press ") + In(kSurvival, "StartGame/Enable")));
    ASSERT_TRUE(Until([&] { return Server(kSurvivalMode).RequestCount("startgamesurvival") == 1; }));
    ASSERT_TRUE(Until([&] { return leagueServer.HasPlayer(kSurvivalMode, me); }));
    t.Frames(30);
    EXPECT_EQ(Server(kSurvivalMode).RequestCount("updateplayerinfo"), 1);
}

TEST_F(LeaguePages, ASurvivalMatchAgainstFourComputerOpponents) {
    LoadSeason(kSurvivalMode);
    Enter(kSurvivalMode);
    EXPECT_EQ(TextAt(In(kSurvival, "MyCharacterName")), udm->GetNickName());
    ASSERT_TRUE(Run("autoplay on"));
    StartAndWait(kSurvival);
    // The four opponents show during the 3 s start, while the page cannot be left.
    ASSERT_FALSE(InMatch());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TextAt(In(kSurvival, "Enemies/Enemy" + std::to_string(i) + "/PlayerName")), "Robo" + std::to_string(i + 1));
    EXPECT_TRUE(Shown(In(kSurvival, "Enemies/Enemy3/CharacterInfo")));
    EXPECT_TRUE(Survival()->gameStartWait());
    ASSERT_TRUE(Run("key back\nframes 2"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_BattleSurvival);
    ASSERT_TRUE(Run("wait 3.1"));
    ASSERT_TRUE(InMatch());
    const auto& info = GameManager::instance()->lastMatchInfo();
    ASSERT_EQ(info->characterListRed.size(), 4u);
    for (const auto& team : info->characterListRed) {
        ASSERT_EQ(team.size(), 1u);
        EXPECT_TRUE(TableManager::instance()->GetCharacterInfo(team[0].characterNo));
    }
    PlayToTheEnd(kSurvivalMode);
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_BattleSurvival);
}

TEST_F(LeaguePages, AFailedSurvivalStartClearsTheEnemySlots) {
    Enter(kSurvivalMode);
    std::string five;
    for (int i = 0; i < 5; ++i) five += "&" + LoopbackLeagueServer::NpcRecord("Bot" + std::to_string(i)) + "&0&0";
    Server(kSurvivalMode).Answer("startgamesurvival", 200, "2&1&5" + five + "&0");
    StartAndWait(kSurvival);
    EXPECT_FALSE(Survival()->gameStartWait());
    EXPECT_TRUE(Shown("UIManager/UIPopupManager/Pop_Notice"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextAt(In(kSurvival, "Enemies/Enemy" + std::to_string(i) + "/PlayerName")), "");
        EXPECT_FALSE(Shown(In(kSurvival, "Enemies/Enemy" + std::to_string(i) + "/CharacterInfo")));
    }
    EXPECT_TRUE(Until([&] { return Server(kSurvivalMode).RequestCount("errormsg") == 1; }));
    // OK plays offline against four computer opponents named "AI".
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Pop_Notice/OKCancel/OK\nwait 3.1"));
    ASSERT_TRUE(InMatch());
    EXPECT_TRUE(GameManager::instance()->BattleModeOfflineMode());
    const auto& red = GameManager::instance()->lastMatchInfo()->characterListRed;
    ASSERT_EQ(red.size(), 4u);
    for (const auto& team : red) EXPECT_EQ(team[0].nickName, "AI");
}

}  // namespace

namespace {

// Pictures of the league pages for people to look at: written only when TOBREL_SHOT_DIR names
// a folder.
TEST_F(LeaguePages, PicturesOfTheLeaguePages) {
    const char* dir = std::getenv("TOBREL_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "TOBREL_SHOT_DIR is not set";
    const std::string d(dir);
    leagueServer.SetPlayer(kRelayMode, me, {udm->GetBattleModeUserInfo(kRelayMode), 1, 30});
    udm->SetBattleModeNewBonusTime(TimeManager::instance()->GetCurrentTime());
    Enter(kRelayMode);
    ASSERT_TRUE(Until([&] { return TextAt(In(kRelay, "MyRank/RankText")) == "#1"; }));
    ASSERT_TRUE(Run("frames 5\nshot " + d + "/league_relay.png"));
    SetTeam(kRelayMode, 2, 0, 0);
    Enter(kRelayMode);
    ASSERT_TRUE(Run("frames 5\nshot " + d + "/league_team_slots_empty.png"));
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "Slots/Slot1") + "\nframes 5\nshot " + d + "/league_select_popup.png"));
    ASSERT_TRUE(Run("key back\nframes 2"));
    SetTeam(GameMode::Mode_Battle3VS3, 3, 1, 4);
    Enter(GameMode::Mode_Battle3VS3);
    ASSERT_TRUE(Run("frames 5\nshot " + d + "/league_3vs3.png"));
    Enter(kSurvivalMode);
    ASSERT_TRUE(Run("frames 5\nshot " + d + "/league_survival.png"));
    StartAndWait(kSurvival);
    ASSERT_TRUE(Run("wait 1\nshot " + d + "/league_survival_start.png\nwait 2.5"));
    GameManager::instance()->EndPlay(false);
    t.Frames(2);
    popups->OpenPopup_BattleModeUnlock({});
    ASSERT_TRUE(Run("frames 3\nshot " + d + "/league_unlock.png"));
}

}  // namespace

namespace {

TEST(LeagueBonusText, CountsHoursMinutesAndSeconds) {
    struct Case {
        float left;
        const char* text;
    };
    for (const Case c : {Case{3661, "01:01:01"}, Case{59.5f, "00:00:59"}, Case{0, "00:00:00"}, Case{360000, "100:00:00"}})
        EXPECT_EQ(UIPageLeague::BonusText(c.left), c.text) << c.left;
}

TEST_F(LeaguePages, TheRankChangeSaysHowTheRankMovedSinceTheStart) {
    Enter(kRelayMode);
    const TableManager* tables = TableManager::instance();
    auto word = [&](int code) { return tables->GetLanguageWord(code, tables->DisplayLanguage())->Text; };
    struct Case {
        int start, now;
        std::string text;  // empty: the group stays hidden
    };
    const Case cases[] = {
        {12, 9, word(UIPageLeague::kRankUpWord) + " 12->9"},
        {9, 12, word(UIPageLeague::kRankDownWord) + " 9->12"},
        {7, 7, word(UIPageLeague::kRankKeptWord) + " 7"},
        {0, 7, ""},
        {7, 0, ""},
    };
    BattleModeData* data = coms->GetData(kRelayMode);
    for (const Case& c : cases) {
        Enter(kRelayMode);  // entry hides the group and empties its text
        data->myRankGameStart = c.start;
        data->myRank = c.now;
        Relay()->SetRankChange();
        EXPECT_EQ(Shown(In(kRelay, "RankChange")), !c.text.empty()) << c.start << "->" << c.now;
        if (!c.text.empty()) {
            EXPECT_EQ(TextAt(In(kRelay, "RankChange/Text")), c.text);
        }
    }
}

TEST_F(LeaguePages, TheBonusVideoIsAskedForOnceAndItsBonusCountsDown) {
    Enter(kRelayMode);
    ASSERT_TRUE(Shown(In(kRelay, "Bonus/ShowAds")));
    const int before = network->requests();
    Relay()->OnShowAdsBonus();
    Relay()->OnShowAdsBonus();  // within the guard: nothing more
    EXPECT_EQ(network->requests(), before + 1);
    t.Frames(3);  // the scripted video is watched
    EXPECT_TRUE(Shown(In(kRelay, "Bonus/Active")));
    EXPECT_FALSE(Shown(In(kRelay, "Bonus/ShowAds")));
    EXPECT_EQ(udm->BattleModeNewBonusTime(), TimeManager::instance()->GetCurrentTime());
    // Offline the button only tells so.
    network->SetReachable(false);
    udm->SetBattleModeNewBonusTime(0);
    Enter(kRelayMode);
    Relay()->OnShowAdsBonus();
    EXPECT_EQ(network->requests(), before + 1);
    EXPECT_TRUE(Shown("UIManager/UIPopupManager/Pop_Notice"));
}

}  // namespace

namespace {

TEST_F(LeaguePages, TheUnlockNoticeAnswersOnceOkLeadsToTheLobbyCancelStays) {
    const std::string unlock = "UIManager/UIPopupManager/Pop_BattleModeUnlock";
    struct Case {
        const char* button;
        int answer;
    };
    for (const Case c : {Case{"OK", 1}, Case{"Cancel", 0}}) {
        Enter(kRelayMode);
        int answers = 0, answer = -1;
        popups->OpenPopup_BattleModeUnlock([&](int r) {
            ++answers;
            answer = r;
            if (r == 1) ui->ChangeLobbyPage(UIPage::page_Main);
        });
        ASSERT_TRUE(Run("frames 1\npress " + unlock + "/" + c.button + "\nframes 2"));
        EXPECT_FALSE(Shown(unlock)) << c.button;
        EXPECT_EQ(answers, 1) << c.button;
        EXPECT_EQ(answer, c.answer) << c.button;
        EXPECT_EQ(ui->GetCurrentPage(), c.answer == 1 ? UIPage::page_Main : UIPage::page_BattleNew) << c.button;
    }
}

}  // namespace

namespace {

TEST_F(LeaguePages, ASurvivalStartAgainstThreePlayersFillsThreeSlotsAndFieldsABadMemberByTheComputer) {
    Played(AchieveType::doBattleSurvivalMode, 3);
    leagueServer.SetPlayer(kSurvivalMode, "AAAAAAAAAAAAAAAA", {PlayerRecord("Ana", "0303010000", "", ""), 1, 20});
    leagueServer.SetPlayer(kSurvivalMode, "BBBBBBBBBBBBBBBB", {PlayerRecord("Bo", "9903010000", "", ""), 1, 10});
    leagueServer.SetPlayer(kSurvivalMode, "CCCCCCCCCCCCCCCC", {PlayerRecord("Cy", "0101010000", "", ""), 1, 5});
    Enter(kSurvivalMode);
    StartAndWait(kSurvival);
    ASSERT_TRUE(Survival()->gameStartWait());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Shown(In(kSurvival, "Enemies/Enemy" + std::to_string(i) + "/CharacterInfo"))) << i;
    EXPECT_EQ(TextAt(In(kSurvival, "Enemies/Enemy3/PlayerName")), "");
    ASSERT_TRUE(Run("wait 3.1"));
    ASSERT_TRUE(InMatch());
    const auto& red = GameManager::instance()->lastMatchInfo()->characterListRed;
    ASSERT_EQ(red.size(), 3u);
    for (const auto& team : red) EXPECT_TRUE(TableManager::instance()->GetCharacterInfo(team[0].characterNo));
    EXPECT_EQ(red[0][0].nickName, "Ana");
    EXPECT_EQ(red[0][0].characterNo, 3);
    EXPECT_EQ(red[1][0].nickName, "Bo");  // character 99 refused: the computer fields one under the name
}

}  // namespace

namespace {

// The first rank answer finds a running season with no season loaded yet: the page asks for
// it, and last season's result opens the new-season popup at once while the page is shown.
TEST_F(LeaguePages, LastSeasonsResultOpensTheNewSeasonPopupOnThePage) {
    leagueServer.SetPlayer(kRelayMode, me, {udm->GetBattleModeUserInfo(kRelayMode), 1, 30});
    leagueServer.SetLastSeasonResult(kRelayMode, me, {4, 12, 300});
    Enter(kRelayMode);
    ASSERT_TRUE(Until([&] { return Shown("UIManager/UIPopupManager/Pop_NewSeason"); }));
    EXPECT_EQ(TextAt(In(kRelay, "MyRank/RankText")), "#1");
    EXPECT_EQ(TextAt(In(kRelay, "MyRank/ScoreText")), "30");
}

TEST_F(LeaguePages, TheUpgradeButtonLeadsToTheUpgradeViewAndBackToThePage) {
    Enter(kRelayMode);
    ASSERT_TRUE(Run(std::string("press ") + In(kRelay, "Slots/Slot1/UpgradeButton") + "\nframes 2"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_CharacterUpgradeFromBattleNew);
    // The view shows the slot's own fighter (the team's second, 2), whatever the select list
    // centred last.
    const LanguageInfo* name = TableManager::instance()->GetCharacterName(2);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(TextAt("UIManager/UIMain/Page_CharacterUpgrade/Left/CharacterInfo/CharacterName"), name->Text);
    ASSERT_TRUE(Run("key back\nframes 2"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_BattleNew);
    EXPECT_TRUE(Shown(In(kRelay, "StartGame/Enable")));
}

}  // namespace

namespace {

// One page class serves both team leagues; the three-against-three page carries its own name.
TEST_F(LeaguePages, TheThreeAgainstThreePageIsAUIPageBattle3VS3InItsMode) {
    auto* page = At(k3VS3)->GetComponent<UIPageBattle3VS3>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Mode(), GameMode::Mode_Battle3VS3);
    EXPECT_EQ(At(kRelay)->GetComponent<UIPageBattle3VS3>(), nullptr);
    ASSERT_NE(Relay(), nullptr);
    EXPECT_EQ(Relay()->Mode(), GameMode::Mode_BattleNew);
}

// The lobby's league buttons lead to the pages (the season loaded on the way).
TEST_F(LeaguePages, TheLobbysLeagueButtonsOpenTheLeaguePages) {
    ui->ChangeLobbyPage(UIPage::page_Main);
    t.Frames(2);
    struct Case {
        const char* button;
        UIPage page;
        const char* path;
    };
    const Case cases[] = {
        {"Main_Button_Mode4/Enable", UIPage::page_BattleNew, kRelay},
        {"Mode_Battle3VS3", UIPage::page_Battle3VS3, k3VS3},
        {"Main_Button_Mode5/Enable", UIPage::page_BattleSurvival, kSurvival},
    };
    for (const Case& c : cases) {
        // The main page may offer its own popups (the starter goals) first.
        for (int i = 0; i < 5 && popups->openCount() > 0; ++i) ASSERT_TRUE(Run("key back\nframes 1"));
        ASSERT_TRUE(Run(std::string("press ") + kMain + "/" + c.button));
        ASSERT_TRUE(Until([&] { return ui->GetCurrentPage() == c.page; })) << c.button;
        EXPECT_TRUE(Shown(c.path)) << c.button;
        ASSERT_TRUE(Run(std::string("press ") + In(c.path, "Back") + "\nframes 2"));
        EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main) << c.button;
    }
}

}  // namespace

namespace {

// A player may quit (the world ends), or the screen be loaded again, or the page be left, at
// any moment of the survival page's 3 s start sequence, with the start answered in time or
// after the bound's frames (the bound then waits on the request clock); the team leagues start
// at once, so there the moment is the match's start. Nothing may crash, and a sequence cut
// short leaves no match behind it.
enum class End { WorldEnds, ScreenLoaded, PageLeft };
struct StartEndCase {
    GameMode mode;
    bool late;       // answered after the bound's frames
    int framesIn;    // frames of the start sequence run before the end
    End end;
};

std::string CaseName(const ::testing::TestParamInfo<StartEndCase>& info) {
    const StartEndCase& c = info.param;
    const char* mode = c.mode == kSurvivalMode ? "Survival" : c.mode == kRelayMode ? "Relay" : "ThreeVsThree";
    const char* end = c.end == End::WorldEnds ? "WorldEnds" : c.end == End::ScreenLoaded ? "ScreenLoaded" : "PageLeft";
    return std::string(mode) + (c.late ? "Late" : "InTime") + "After" + std::to_string(c.framesIn) + "Frames" + end;
}

class LeagueStartEnds : public LeaguePages, public ::testing::WithParamInterface<StartEndCase> {};

TEST_P(LeagueStartEnds, NeitherCrashesNorLeavesAHalfStartedMatch) {
    const StartEndCase c = GetParam();
    const bool survival = c.mode == kSurvivalMode;
    const char* page = survival ? kSurvival : c.mode == kRelayMode ? kRelay : k3VS3;
    const char* start = survival ? "startgamesurvival" : "startgame";
    if (c.mode == GameMode::Mode_Battle3VS3) SetTeam(c.mode, 1, 2, 3);
    LoadSeason(c.mode);
    Enter(c.mode);
    if (c.late) {
        Server(c.mode).SetSlowDelay(std::chrono::milliseconds(1500));
        Server(c.mode).Fail(start, ServerFault::SlowReply);
    }
    ASSERT_TRUE(Run(std::string("press ") + In(page, "StartGame/Enable")));
    ASSERT_TRUE(Until([&] { return Server(c.mode).RequestCount(start) == 1; }));
    if (c.late) t.Frames(static_cast<int>(UIPageLeague::kStartBoundSeconds * 60) + 60);
    ASSERT_TRUE(Until([&] { return !Shown(In(page, "StartGame/Loading")); }));
    EXPECT_FALSE(Shown(kNotice));
    if (survival) {
        ASSERT_TRUE(Survival()->gameStartWait());
        t.Frames(c.framesIn);
        ASSERT_FALSE(InMatch());
        ASSERT_TRUE(Survival()->gameStartWait());
    } else {
        ASSERT_TRUE(InMatch());
    }
    switch (c.end) {
        case End::WorldEnds: return;  // the fixture's world goes with the test, as at quitting
        case End::ScreenLoaded: {
            ui = LobbyScreen::Open(t.world);
            ASSERT_NE(ui, nullptr);
            break;
        }
        case End::PageLeft:
            ui->ChangeLobbyPage(UIPage::page_Main);
            t.Frames(2);
            break;
    }
    // Past the sequence's end: no match began, and none is left half set up.
    t.Frames(static_cast<int>(UIPageBattleSurvival::kStartSeconds * 60) + 30);
    EXPECT_FALSE(InMatch());
    EXPECT_EQ(Server(c.mode).RequestCount(start), 1);
    EXPECT_EQ(GameManager::instance()->lastMatchInfo(), nullptr);
    if (c.end != End::PageLeft) return;
    // Back on the page, a new start can be made.
    Enter(c.mode);
    EXPECT_FALSE(Survival()->gameStartWait());
    EXPECT_TRUE(Shown(In(page, "StartGame/Enable")));
    EXPECT_FALSE(Shown(In(page, "StartGame/Loading")));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextAt(In(page, "Enemies/Enemy" + std::to_string(i) + "/PlayerName")), "");
}

// The first and the last frame of the sequence (it starts the match on its 180th).
constexpr int kLastFrameIn = static_cast<int>(UIPageBattleSurvival::kStartSeconds * 60) - 2;

INSTANTIATE_TEST_SUITE_P(
    , LeagueStartEnds,
    ::testing::Values(StartEndCase{kSurvivalMode, false, 0, End::WorldEnds},
                      StartEndCase{kSurvivalMode, false, kLastFrameIn, End::WorldEnds},
                      StartEndCase{kSurvivalMode, true, 0, End::WorldEnds},
                      StartEndCase{kSurvivalMode, true, 90, End::WorldEnds},
                      StartEndCase{kSurvivalMode, true, kLastFrameIn, End::WorldEnds},
                      StartEndCase{kSurvivalMode, false, 90, End::ScreenLoaded},
                      StartEndCase{kSurvivalMode, true, 0, End::ScreenLoaded},
                      StartEndCase{kSurvivalMode, true, kLastFrameIn, End::ScreenLoaded},
                      StartEndCase{kSurvivalMode, false, kLastFrameIn, End::PageLeft},
                      StartEndCase{kSurvivalMode, true, 0, End::PageLeft},
                      StartEndCase{kSurvivalMode, true, kLastFrameIn, End::PageLeft},
                      StartEndCase{kRelayMode, true, 0, End::WorldEnds},
                      StartEndCase{kRelayMode, true, 0, End::ScreenLoaded},
                      StartEndCase{GameMode::Mode_Battle3VS3, true, 0, End::WorldEnds}),
    CaseName);

}  // namespace
