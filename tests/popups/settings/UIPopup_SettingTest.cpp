#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/LocalizeManager.h"
#include "data/tables/TableManager.h"
#include "engine/host/LocalGameServices.h"
#include "engine/host/YesNoDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "pages/widgets/UIScrollItem_Character.h"
#include "flow/shell/PopupPorts.h"
#include "flow/shell/ShellFixture.h"
#include "flow/shell/UIPopup_Notice.h"
#include "platform/GameServicesPort.h"
#include "data/types/RewardType.h"
#include "engine/time/WallClock.h"
#include "lobby/training/LobbyCharacterStage.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "popups/settings/UIPopup_Setting.h"
#include "support/LocaleEnv.h"
#include "support/SavedRecords.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kSetting = "UIManager/UIPopupManager/Popup_Setting";

// The stored settings record, as the game reads it back.
nlohmann::json StoredEtc(const eng::PrefsStore& prefs) {
    return nlohmann::json::parse(prefs.GetString(UserDataManager::kEtcInfoKey, "{}"), nullptr, false);
}

class Settings : public ShellFixture {
protected:
    void SetUp() override {
        setenv("TOBREL_DATA_DIR", data.path().c_str(), 1);
        eng::LocalGameServices::Reset();
        ShellFixture::SetUp();
        PopupPorts ports = popups->ports();
        ports.gameServices = &services;
        popups->SetPorts(ports);
    }
    void TearDown() override {
        ShellFixture::TearDown();
        eng::LocalGameServices::Reset();
        unsetenv("TOBREL_DATA_DIR");
    }
    std::string Text(const std::string& rest) const {
        eng::GameObject* g = popups->gameObject().FindChild("Popup_Setting/" + rest);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    ::testing::AssertionResult Press(const std::string& rest) { return Run(std::string("press ") + kSetting + "/" + rest); }
    ::testing::AssertionResult NoticeOK(bool cancel = false) {
        t.Frames(1);  // the notice asked for is shown at the end of the frame
        const std::string button = popups->notice()->stringCode() == UIPopup_Setting::kLoadQuestionWord ||
                                           popups->notice()->stringCode() == UIPopup_Setting::kResetQuestionWord
                                       ? (cancel ? "OKCancel/Cancel" : "OKCancel/OK")
                                       : "OKOnly/OK";
        return Run(Line(button));
    }
    static std::string Line(const std::string& button) { return std::string("press ") + kNotice + "/" + button; }
    int NoticeWord() const { return popups->IsOpen(&popups->notice()->gameObject()) ? popups->notice()->stringCode() : 0; }
    bool SignInHere() {
        if (!Press("ButtonGooglePlay")) return false;
        return t.StepUntil([] { return eng::LocalGameServices::IsSignedIn(); }, 120);
    }

    TempFolder data;
    GameServicesPort services;
};

TEST_F(Settings, TogglesAreStoredAtOnceAndTheLanguageReTextsTheScreen) {
    UserDataManager::instance()->SetLanguageState(static_cast<int>(LanguageType::ENG));
    ASSERT_TRUE(Run("press UIManager/UIMain/UILobbyLeft/Main/Main_Setting"));
    EXPECT_EQ(Text("ButtonSound/Label"), "Sound ON");
    EXPECT_EQ(Text("ButtonGooglePlay/Label"), "Game Services OFF");
    EXPECT_FALSE(popups->gameObject().FindChild("Popup_Setting/GameSaveLoad")->activeSelf());
    ASSERT_TRUE(Run("shot shots/settings_en.png"));
    ASSERT_TRUE(Press("ButtonSound"));
    EXPECT_EQ(Text("ButtonSound/Label"), "Sound OFF");
    EXPECT_EQ(StoredEtc(t.prefs).value("soundState", -1), 1);
    ASSERT_TRUE(Press("ButtonSound"));
    EXPECT_EQ(Text("ButtonSound/Label"), "Sound ON");
    ASSERT_TRUE(Press("ButtonNotification"));
    EXPECT_EQ(Text("ButtonNotification/Label"), "Notifications OFF");
    EXPECT_EQ(StoredEtc(t.prefs).value("notificationState", -1), 1);

    UserDataManager::instance()->SetLanguageState(14);  // PT: the next is KOR
    ASSERT_TRUE(Press("ButtonLanguage"));
    EXPECT_EQ(StoredEtc(t.prefs).value("languageType", -1), 0);
    EXPECT_EQ(Text("ButtonSound/Label"), "사운드 ON");
    EXPECT_EQ(Text("ButtonLanguage/Label"), "언어");
    EXPECT_EQ(Text("Title"), "설정");
    auto* lobbyTitle = t.world.Find("UIManager/UIMain/UILobbyLeft/Main/Title")->GetComponent<eng::Text>();
    EXPECT_EQ(lobbyTitle->text(), LocalizeManager::instance()->Word(701).Text);
    ASSERT_TRUE(Run("shot shots/settings_ko.png"));
    UserDataManager::instance()->SetLanguageState(9);  // VI: the next is ZH-cht
    ASSERT_TRUE(Press("ButtonLanguage"));
    EXPECT_EQ(StoredEtc(t.prefs).value("languageType", -1), 10);
    EXPECT_EQ(Text("ButtonLanguage/Label"), "語言");
    UserDataManager::instance()->SetLanguageState(1);  // ENG: the next is FR
    ASSERT_TRUE(Press("ButtonLanguage"));
    EXPECT_EQ(Text("ButtonSound/Label"), "Son ON");
    ASSERT_TRUE(Run("shot shots/settings_fr.png"));
}

// The fighters' names in the lists and on the selected fighter's card take the new language as
// soon as it is chosen.
TEST_F(Settings, FighterNamesTakeANewLanguageAtOnce) {
    UserDataManager::instance()->SetLanguageState(static_cast<int>(LanguageType::ENG));
    const std::string select = std::string(kSelect) + "/CharacterScrollView/Content";
    const std::string card = "UIManager/UIMain/UILobbyLeft/Side1/CharacterInfo/CharacterName";
    ASSERT_TRUE(Run("press " + std::string(kMain) + "/Main_Button_Mode2/TagMatch\nframes 2"));
    eng::GameObject* list = t.world.Find(select);
    ASSERT_NE(list, nullptr);
    // Every item's name text, with the word it should say.
    auto names = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& item : list->children()) {
            auto* it = item->GetComponent<UIScrollItem_Character>();
            eng::GameObject* name = item->FindChild("Name");
            if (!it || !name || it->GetCharacterIndex() <= 0) continue;
            const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(it->GetCharacterIndex());
            out.emplace_back(name->GetComponent<eng::Text>()->text(), LocalizeManager::instance()->Word(row->Name).Text);
        }
        return out;
    };
    ASSERT_FALSE(names().empty());
    for (const auto& [shown, word] : names()) EXPECT_EQ(shown, word);
    ASSERT_TRUE(Run("key back\nframes 1"));
    while (popups->ClosePopup(false)) {}
    t.Frames(1);
    ASSERT_TRUE(Run("press UIManager/UIMain/UILobbyLeft/Main/Main_Setting"));
    UserDataManager::instance()->SetLanguageState(14);  // PT: the next is KOR
    ASSERT_TRUE(Press("ButtonLanguage"));
    ASSERT_TRUE(Run("key back\nframes 1"));
    while (popups->ClosePopup(false)) {}
    t.Frames(1);
    ASSERT_TRUE(Run("press " + std::string(kMain) + "/Main_Button_Mode2/TagMatch\nframes 2"));
    const auto after = names();
    ASSERT_FALSE(after.empty());
    bool korean = false;
    std::vector<std::string> words;
    for (const auto& [shown, word] : after) {
        EXPECT_EQ(shown, word);
        korean = korean || shown == "코보";
        words.push_back(word);
    }
    EXPECT_TRUE(korean);
    // The selected fighter's card says its name in the new language too.
    const std::string cardName = t.world.Find(card)->GetComponent<eng::Text>()->text();
    EXPECT_NE(std::find(words.begin(), words.end(), cardName), words.end()) << cardName;
}

// Sign-in here, a cloud save and load round trip, a cloud text that does not read back, and
// signing out again.
TEST_F(Settings, CloudSaveAndLoadRoundTrip) {
    popups->OpenPopup_Setting();
    t.Frames(1);
    ASSERT_TRUE(SignInHere());
    t.Frames(2);
    EXPECT_EQ(Text("ButtonGooglePlay/Label"), "Game Services ON");
    EXPECT_EQ(t.prefs.GetInt(UIPopup_Setting::kLoginStateKey, -1), 0);
    ASSERT_TRUE(Run(std::string("expect ") + kSetting + "/GameSaveLoad active"));

    UserDataManager* data = UserDataManager::instance();
    data->AddGold(1234);
    const int saved = data->GetGold();
    ASSERT_TRUE(Press("GameSaveLoad/ButtonSave"));
    ASSERT_TRUE(t.StepUntil([&] { return NoticeWord() != 0; }, 60));
    EXPECT_EQ(NoticeWord(), UIPopup_Setting::kSaveDoneWord);
    ASSERT_TRUE(NoticeOK());

    data->AddGold(500);
    ASSERT_TRUE(Press("GameSaveLoad/ButtonLoad"));
    EXPECT_EQ(NoticeWord(), UIPopup_Setting::kLoadQuestionWord);
    ASSERT_TRUE(NoticeOK(true));  // Cancel: nothing loaded, no overlay
    EXPECT_FALSE(popups->loading()->activeSelf());
    EXPECT_EQ(data->GetGold(), saved + 500);
    ASSERT_TRUE(Press("GameSaveLoad/ButtonLoad"));
    ASSERT_TRUE(NoticeOK());
    ASSERT_TRUE(t.StepUntil([&] { return NoticeWord() != 0; }, 60));
    EXPECT_EQ(NoticeWord(), UIPopup_Setting::kLoadDoneWord);
    EXPECT_EQ(data->GetGold(), saved);
    EXPECT_EQ(StoredPlayerRecord(t.prefs)->goldList[0].Amount(), saved);
    ASSERT_TRUE(NoticeOK());

    // A cloud text that does not decipher: the failure is told and the record stays.
    int put = -1;
    services.SaveGame("not a saved record", [&](int r) { put = r; });
    ASSERT_TRUE(t.StepUntil([&] { return put == 1; }, 60));
    data->AddGold(7);
    const std::string before = PlayerJson(*StoredPlayerRecord(t.prefs));
    ASSERT_TRUE(Press("GameSaveLoad/ButtonLoad"));
    ASSERT_TRUE(NoticeOK());
    ASSERT_TRUE(t.StepUntil([&] { return NoticeWord() != 0; }, 60));
    EXPECT_EQ(NoticeWord(), UIPopup_Setting::kLoadFailedWord);
    EXPECT_EQ(PlayerJson(*StoredPlayerRecord(t.prefs)), before);
    EXPECT_EQ(data->GetGold(), saved + 7);
    ASSERT_TRUE(NoticeOK());

    // The achievements button only shows the achievements screen.
    ASSERT_TRUE(Press("ButtonAchievement"));
    t.Frames(2);
    EXPECT_EQ(PlayerJson(*StoredPlayerRecord(t.prefs)), before);

    eng::GameObject* overlay = t.world.Find(eng::LocalGameServices::kAchievementsScreen);
    if (overlay) overlay->SetActive(false);
    ASSERT_TRUE(Press("ButtonGooglePlay"));
    EXPECT_EQ(Text("ButtonGooglePlay/Label"), "Game Services OFF");
    EXPECT_EQ(t.prefs.GetInt(UIPopup_Setting::kLoginStateKey, -1), 1);
    ASSERT_TRUE(Run(std::string("expect ") + kSetting + "/GameSaveLoad inactive"));
}

// The back key takes the achievements screen away first, then the settings under it; nobody is
// asked to quit meanwhile.
TEST_F(Settings, TheBackKeyClosesTheAchievementsScreenBeforeTheSettings) {
    popups->OpenPopup_Setting();
    t.Frames(1);
    ASSERT_TRUE(SignInHere());
    ASSERT_TRUE(Press("ButtonAchievement"));
    const std::string screen = eng::LocalGameServices::kAchievementsScreen;
    ASSERT_TRUE(Run("until " + screen + " active 1"));
    ASSERT_TRUE(Run("key back\nframes 1"));
    EXPECT_TRUE(Run("expect " + screen + " inactive\nexpect " + kSetting + " active"));
    EXPECT_FALSE(eng::YesNoDialog::AnswerOpen(false));
    ASSERT_TRUE(Run("key back\nframes 1"));
    EXPECT_TRUE(Run(std::string("expect ") + kSetting + " inactive"));
    EXPECT_FALSE(eng::YesNoDialog::AnswerOpen(false));
}

// Reset asks first, then makes a new player for real and says so.
TEST_F(Settings, ResetMakesANewPlayerAndSaysSo) {
    UserDataManager* data = UserDataManager::instance();
    data->AddGold(999);
    data->SetSoundState(1);
    popups->OpenPopup_Setting();
    t.Frames(1);
    ASSERT_TRUE(Press("ButtonReset"));
    EXPECT_EQ(NoticeWord(), UIPopup_Setting::kResetQuestionWord);
    ASSERT_TRUE(NoticeOK(true));
    EXPECT_EQ(StoredEtc(t.prefs).value("soundState", -1), 1);
    ASSERT_TRUE(Press("ButtonReset"));
    ASSERT_TRUE(NoticeOK());
    t.Frames(1);
    EXPECT_EQ(NoticeWord(), UIPopup_Setting::kResetDoneWord);
    ASSERT_TRUE(StoredPlayerRecord(t.prefs).has_value());
    EXPECT_LT(data->GetGold(), 999);
    EXPECT_EQ(StoredPlayerRecord(t.prefs)->goldList[0].Amount(), data->GetGold());
    EXPECT_EQ(StoredEtc(t.prefs).value("soundState", -1), 0);
    // The new player's language is applied at once, every label in it.
    EXPECT_EQ(static_cast<int>(LocalizeManager::instance()->currentLanguage()), data->GetLanguageType());
    EXPECT_EQ(Text("ButtonSound/Label"), LocalizeManager::instance()->Word(402).Text + "ON");
}

// A player further on, as the lobby shows them: a name, a trainee in the first room with gold
// stored, and a countdown reward waiting to be claimed.
void PlayerFurtherOn(UserDataManager& data, eng::FakeWallClock& clock) {
    data.SetTutorialFinish();
    data.SetNickName("Ann");
    data.SetCurrentWorldTourRoundNo(50);
    data.SetLobbyTrainingCharacter(0, 2);
    data.AddLobbyTrainingSaveAmount(0, RewardType::gold, 300, 100000);
    clock.Advance(100000);  // past the countdown reward's wait
}

constexpr const char* kName = "UIManager/UIMain/UILobbyLeft/Main/NickName";
constexpr const char* kCountdown = "UIManager/UIMain/UILobbyLeft/Main/RotationAd";
constexpr const char* kCard0 = "UIManager/UIMain/StageList/Contents/Slot0";

// After a reset the main page is the new player's: their name, an empty first room, and a countdown
// reward that starts its wait (nothing claimable at once).
TEST_F(Settings, ResetRebuildsTheLobbyForTheNewPlayer) {
    UserDataManager* data = UserDataManager::instance();
    PlayerFurtherOn(*data, *t.clock);
    while (popups->openCount() > 0) {  // the lobby's arrival popups
        popups->ClosePopup(false);
        t.Frames(1);
    }
    ui->ChangeLobbyPage(UIPage::page_Main);
    t.Frames(2);
    ASSERT_TRUE(Run(std::string("expect ") + kName + "/Text text Ann\nexpect " + kCard0 + "/Equip active\nexpect " +
                    kCountdown + "/ButtonClaim active"));
    popups->OpenPopup_Setting();
    t.Frames(1);
    ASSERT_TRUE(Press("ButtonReset"));
    ASSERT_TRUE(NoticeOK());
    ASSERT_TRUE(NoticeOK());  // the reset's notice
    t.Frames(2);
    EXPECT_TRUE(Run(std::string("expect ") + kName + "/Text text Player"));  // a new player's name
    EXPECT_TRUE(Run(std::string("expect ") + kCountdown + "/ButtonClaim inactive\nexpect " + kCountdown + "/Disable active"));
    auto* rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->room(0)->state(), LobbyCharacterStage::State::Empty);
    ASSERT_TRUE(Run(std::string("key back\nframes 2")));  // the settings closed, the rooms show again
    EXPECT_EQ(popups->openCount(), 0);
    EXPECT_TRUE(Run(std::string("expect UIManager/UIMain/StageList active\nexpect ") + kCard0 + "/UnLock active\nexpect " +
                    kCard0 + "/Equip inactive"));
    if (const char* dir = std::getenv("TOBREL_SHOT_DIR")) {
        EXPECT_TRUE(Run("shot " + std::string(dir) + "/lobby_after_reset.png"));
    }
}

// A cloud load puts the loaded player on the main page at once: their name, their trainee with
// its store, and a harvest button that opens the harvest.
TEST_F(Settings, ACloudLoadRebuildsTheLobbyFromTheLoadedRecord) {
    UserDataManager* data = UserDataManager::instance();
    PlayerFurtherOn(*data, *t.clock);
    int put = -1;
    services.SaveGame(data->GetUserInfoSaveData(), [&](int r) { put = r; });
    ASSERT_TRUE(t.StepUntil([&] { return put == 1; }, 60));
    data->ResetData();  // this device holds a new player
    while (popups->openCount() > 0) {
        popups->ClosePopup(false);
        t.Frames(1);
    }
    ui->ChangeLobbyPage(UIPage::page_Main);
    t.Frames(2);
    ASSERT_TRUE(Run(std::string("expect ") + kName + "/Text text Player\nexpect " + kCard0 + "/UnLock active"));
    popups->OpenPopup_Setting();
    t.Frames(1);
    ASSERT_TRUE(SignInHere());
    t.Frames(2);
    ASSERT_TRUE(Press("GameSaveLoad/ButtonLoad"));
    ASSERT_TRUE(NoticeOK());
    ASSERT_TRUE(t.StepUntil([&] { return NoticeWord() != 0; }, 60));
    ASSERT_EQ(NoticeWord(), UIPopup_Setting::kLoadDoneWord);
    ASSERT_TRUE(NoticeOK());
    ASSERT_TRUE(Run("key back\nframes 2"));
    EXPECT_TRUE(Run(std::string("expect ") + kName + "/Text text Ann"));
    EXPECT_TRUE(Run(std::string("expect ") + kCard0 + "/Equip active"));
    ASSERT_TRUE(Run(std::string("press ") + kCard0 + "/Equip/Store/Button_Harvest\nuntil UIManager/UIPopupManager/Pop_IdleReward active 1"));
}

// A reset starts the new player in the desktop's language, as a first start does.
TEST_F(Settings, ResetTakesTheDesktopsLanguage) {
    struct Case {
        const char* locale;
        LanguageType language;
    };
    for (const Case c : {Case{"ko_KR.UTF-8", LanguageType::KOR}, Case{"C.UTF-8", LanguageType::ENG}}) {
        SCOPED_TRACE(c.locale);
        LocaleEnv locale(c.locale);
        UserDataManager* data = UserDataManager::instance();
        data->SetLanguageState(static_cast<int>(LanguageType::FR));
        popups->OpenPopup_Setting();
        t.Frames(1);
        ASSERT_TRUE(Press("ButtonReset"));
        ASSERT_TRUE(NoticeOK());
        t.Frames(1);
        EXPECT_EQ(data->GetLanguageType(), static_cast<int>(c.language));
        EXPECT_EQ(StoredEtc(t.prefs).value("languageType", -1), static_cast<int>(c.language));
        EXPECT_EQ(LocalizeManager::instance()->currentLanguage(), c.language);
        ASSERT_TRUE(NoticeOK());
        ASSERT_TRUE(Run("key back\nframes 2"));
        ASSERT_EQ(popups->openCount(), 0);
    }
}

}  // namespace
