#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "core/UIMessageProcess.h"
#include "data/tables/TableManager.h"
#include "data/types/AchieveType.h"
#include "engine/host/OpenUrl.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "flow/shell/UIPopup_Notice.h"
#include "lobby/UILobbyLeft.h"
#include "lobby/UILobbyRight.h"
#include "lobby/UILobbyTrainingDouble.h"
#include "platform/BannerInfo.h"
#include "platform/BannerManager.h"
#include "pages/select/UICharacterSelect.h"
#include "pages/select/UIScrollView_Character.h"
#include "pages/select/UIScrollView_CharacterReady.h"
#include "pages/widgets/UIScrollItem_Character.h"
#include "support/TempFolder.h"

namespace fakes {

class Seasons : public ILeagueSeasonSource {
public:
    bool IsLoaded(GameMode) override { return false; }
    void Request(GameMode mode, std::function<void(int)> reply) override {
        modes.push_back(mode);
        replies.push_back(std::move(reply));
    }
    std::vector<GameMode> modes;
    std::vector<std::function<void(int)>> replies;
};

}  // namespace fakes

namespace {

class LobbyPanels : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        right = t.world.FindObjectOfType<UILobbyRight>(true);
        left = t.world.FindObjectOfType<UILobbyLeft>(true);
        ASSERT_NE(right, nullptr);
        ASSERT_NE(left, nullptr);
        select = right->characterSelect();
        ASSERT_NE(select, nullptr);
        while (popups->ClosePopup(false)) {}
    }
    void Own(std::initializer_list<int> characters) {
        for (int no : characters) UserDataManager::instance()->AddCharacterAmount(no, 0);
    }
    std::vector<int> Order() const {
        std::vector<int> out;
        for (auto* it : select->plainList()->items()) out.push_back(it->GetCharacterIndex());
        return out;
    }
    // Centres a character as the list's per-frame check would.
    void Centre(int characterNo) {
        UIScrollView_Character* list = select->plainList();
        const int slot = list->GetSlotOfCharacter(characterNo);
        ASSERT_GE(slot, 0);
        list->ChangeSelectItem(slot);
    }
    void OpenSelect(GameMode mode) {
        GameManager::instance()->SetGameMode(mode);
        ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
    }

    UILobbyRight* right = nullptr;
    UILobbyLeft* left = nullptr;
    UICharacterSelect* select = nullptr;
};

TEST_F(LobbyPanels, ListPutsOwnedCharactersFirstInSortOrderAndKeepsItOnEveryActivation) {
    OpenSelect(GameMode::Mode_Battle);
    const std::vector<int> first = Order();
    ASSERT_GE(first.size(), 5u);
    Own({5});
    ui->ChangeLobbyPage(UIPage::page_CharacterUpgrade);
    ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
    const std::vector<int> after = Order();
    // 5 moves up behind the other owned characters; the rest keep their order.
    std::vector<int> expected;
    for (int no : first)
        if (UserDataManager::instance()->IsCharacterUnlock(no)) expected.push_back(no);
    for (int no : first)
        if (!UserDataManager::instance()->IsCharacterUnlock(no)) expected.push_back(no);
    EXPECT_EQ(after, expected);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(select->plainList()->items()[i]->GetSlotIndex(), static_cast<int>(i));
}

// The tag team keeps the characters the player chose, though buying one moves it up the list.
TEST_F(LobbyPanels, PicksSurviveAPurchaseAndTheReSortThatFollows) {
    Own({5});
    UserDataManager::instance()->AddGold(10000);
    OpenSelect(GameMode::Mode_TagMatch);
    ASSERT_TRUE(left->tagMatchPlayEnable());
    Centre(1);
    select->OnSelectCharacter();
    Centre(5);
    select->OnSelectCharacter();
    const int slotOf5 = select->plainList()->GetSlotOfCharacter(5);
    Centre(3);  // locked: bought
    select->OnBuy();
    ASSERT_TRUE(UserDataManager::instance()->IsCharacterUnlock(3));
    ui->ChangeLobbyPage(UIPage::page_CharacterUpgrade);
    ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
    ASSERT_NE(select->plainList()->GetSlotOfCharacter(5), slotOf5);  // the re-sort moved 5
    EXPECT_TRUE(left->playReady());  // the complete team is offered again
    UIMessage m;
    m.messageID = UIMessageDefine::SetCharacterList;
    UIMessageProcess::instance()->ProcessMessage(m);
    EXPECT_EQ(GameManager::instance()->GameCharacterInfo(), (std::vector<int>{1, 5}));
}

TEST_F(LobbyPanels, TagMatchStartsOnlyWithTwoPicks) {
    OpenSelect(GameMode::Mode_TagMatch);
    Centre(1);
    select->OnSelectCharacter();
    EXPECT_FALSE(left->playReady());
    Centre(2);
    select->OnSelectCharacter();
    EXPECT_TRUE(left->playReady());
    Centre(2);
    select->OnSelectCharacter();  // unpicks 2: one left, the start button goes
    EXPECT_FALSE(left->playReady());
    EXPECT_EQ(select->picks(), std::vector<int>{1});
}

// The tag match's page offers its reward list; the back key brings the page back.
TEST_F(LobbyPanels, TheTagMatchPageOpensTheRewardListOfEveryTeamSize) {
    OpenSelect(GameMode::Mode_TagMatch);
    ASSERT_TRUE(Run("press UIManager/UIMain/UILobbyLeft/Side3/ButtonTagMatchInfo\n"
                    "expect UIManager/UIPopupManager/Popup_TagMatchInfo active\n"
                    "key back\n"
                    "expect UIManager/UIPopupManager/Popup_TagMatchInfo inactive\n"
                    "expect UIManager/UIMain/UILobbyLeft/Side3 active"));
}

// The shop button is on every lobby page, clear of each page's own controls, and back in its
// place on the main page.
TEST_F(LobbyPanels, TheShopButtonStandsClearOfEachPagesControls) {
    auto rectOf = [&](const std::string& path) {
        eng::GameObject* g = t.world.Find("UIManager")->FindChild(path);
        return g ? g->GetComponent<eng::RectTransform>()->WorldRect() : eng::Rect{};
    };
    auto overlap = [](eng::Rect a, eng::Rect b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    const std::string shop = "UIMain/Main_ChestShop", icon = "UIMain/Main_ChestShop/Goods";
    const eng::Rect home = rectOf(shop);
    struct Case {
        UIPage page;
        std::vector<std::string> controls;
    };
    const std::vector<Case> cases = {
        {UIPage::page_CharacterSelect,
         {"UIMain/UILobbyLeft/Button_Start/Available", "UIMain/UILobbyLeft/Button_Start/Unable",
          "UIMain/UILobbyRight/Side1/CharacterSelect/SelectInfo/ButtonUpgrade"}},
        {UIPage::page_CharacterUpgrade,
         {"UIMain/Page_CharacterUpgrade/Left/UpgradeInfo", "UIMain/Page_CharacterUpgrade/CharacterUpgrade/Skill"}},
        {UIPage::page_WorldTour,
         {"UIMain/Page_WorldTour/LeftWorldTour", "UIMain/Page_WorldTour/WorldTourRoundList"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        GameManager::instance()->SetGameMode(GameMode::Mode_1on1);
        ui->ChangeLobbyPage(c.page);
        for (const std::string& control : c.controls) {
            SCOPED_TRACE(control);
            ASSERT_GT(rectOf(control).width, 0);
            EXPECT_FALSE(overlap(rectOf(shop), rectOf(control)));
            EXPECT_FALSE(overlap(rectOf(icon), rectOf(control)));
        }
    }
    ui->ChangeLobbyPage(UIPage::page_Main);
    EXPECT_FLOAT_EQ(rectOf(shop).x, home.x);
    EXPECT_FLOAT_EQ(rectOf(shop).y, home.y);
}

// The upgrade button of the select leads to the upgrade view, except in the local duel.
TEST_F(LobbyPanels, TheLocalDuelsSelectHasNoUpgradeButton) {
    const std::string upgrade = Path(kSelect, "SelectInfo/ButtonUpgrade");
    const std::string greyed = Path(kSelect, "SelectInfo/ButtonUpgradeDisable");
    struct Case {
        const char* button;
        bool upgrade;
    } cases[] = {{"Main_Button_Mode2/Duel", false}, {"Main_Button_Mode2/TagMatch", true}, {"Main_Button_Mode2/Duel", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        while (popups->ClosePopup(false)) {}  // the starter goals the main page offers again
        t.Frames(1);
        ASSERT_TRUE(Run("press " + Path(kMain, c.button) + "\nframes 2"));
        EXPECT_TRUE(Run("expect " + upgrade + (c.upgrade ? " active" : " inactive") + "\nexpect " + greyed + " inactive"));
        // The next fighter on the list (owned or not) changes nothing in the duel.
        ASSERT_TRUE(Run("press " + Path(kSelect, c.upgrade ? "CharacterScrollView/Right" : "CharacterScrollViewVS/Right") +
                        "\nwait 1"));
        if (!c.upgrade) {
            EXPECT_TRUE(Run("expect " + upgrade + " inactive\nexpect " + greyed + " inactive"));
        }
        ASSERT_TRUE(Run("key back\nframes 1\nexpect " + std::string(kMain) + " active"));
    }
}

// The main page's reward tags go as the player earns what they promise; the other game's tag
// goes once the player has tried it. Its button opens its page, named after this game.
TEST_F(LobbyPanels, TheRewardTagsFollowTheRecordAndTheOtherGameButtonOpensItsPage) {
    UserDataManager* data = UserDataManager::instance();
    const char* tags[] = {"CharacterRewardToolTip01", "CharacterRewardToolTip02", "CharacterRewardToolTip03",
                          "KelvaroRewardToopTip"};
    struct Case {
        std::function<void()> earn;
        bool shown[4];
    } cases[] = {
        {[] {}, {true, true, true, true}},
        {[&] { data->SetCurrentWorldTourRoundNo(4); }, {false, true, true, true}},
        {[&] { data->UpdateAchievementRecord(AchieveType::doBattle3VS3Mode, 1); }, {false, false, true, true}},
        {[&] { data->UpdateAchievementRecord(AchieveType::doBattleSurvivalMode, 1); }, {false, false, false, true}},
        {[&] { data->SetRewardTobrelClick(true); }, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        c.earn();
        ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
        ui->ChangeLobbyPage(UIPage::page_Main);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(tags[i]);
            EXPECT_TRUE(Run("expect " + Path(kMain, tags[i]) + (c.shown[i] ? " active" : " inactive")));
        }
    }
    while (popups->ClosePopup(false)) {}
    t.Frames(1);
    eng::OpenUrl::Reset();
    ASSERT_TRUE(Run("press " + Path(kMain, "Main_Button_Kelvaro/Kelvaro")));
    EXPECT_EQ(eng::OpenUrl::Opened(), std::vector<std::string>{"https://www.tobrel.net/kelvaro/?from=net.tobrel.game"});
}

// A page that no browser can open says so on the screen.
TEST_F(LobbyPanels, ALinkNoBrowserOpensSaysSoInANotice) {
    TempFolder emptyPath;  // no opener to be found
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", emptyPath.path().c_str(), 1);
    eng::OpenUrl::UseDesktopOpener(true);
    eng::LogCapture quiet;
    const bool pressed = Run("press " + Path(kMain, "Main_Button_Kelvaro/Kelvaro") + "\nframes 1");
    eng::OpenUrl::UseDesktopOpener(false);
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(Run(std::string("until ") + kNotice + " active 1"));
    EXPECT_EQ(popups->notice()->stringCode(), UIManager::kNoBrowserWord);
}

// The lobby's house video banner (one downloaded with the banner set) shows on the main page
// alone, and goes while a popup is over it.
TEST_F(LobbyPanels, TheLobbyVideoBannerShowsOnTheMainPageOnly) {
    BannerManager* banners = BannerManager::Open(t.world);
    ASSERT_NE(banners, nullptr);
    auto banner = std::make_shared<BannerInfo>();
    banner->bannerType = 2;
    banner->url = "https://cdn.tobrel.net/banner/lobby.mp4";
    banner->productID = "net.tobrel.lobby";  // its media still on the way: an empty strip
    banners->bannerListCustom.push_back(banner);
    const std::string strip = "BannerManager/BannerVideoCustom";
    struct Step {
        std::function<void()> go;
        bool shown;
    } steps[] = {
        {[&] { ui->ChangeLobbyPage(UIPage::page_Main); }, true},
        {[&] { OpenSelect(GameMode::Mode_Battle); }, false},
        {[&] { ui->ChangeLobbyPage(UIPage::page_Main); }, true},
        {[&] { ui->ChangeLobbyPage(UIPage::page_WorldTour); }, false},
        {[&] { ui->ChangeLobbyPage(UIPage::page_Main); }, true},
        {[&] { popups->OpenPopup_Setting(); }, false},
        {[&] { popups->ClosePopup(false); }, true},
        {[&] { ui->ChangeLobbyPage(UIPage::page_BattleSurvival); }, false},
        {[&] { ui->ChangeLobbyPage(UIPage::page_Main); }, true},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        s.go();
        t.Frames(1);
        while (popups->openCount() > 0 && s.shown) {  // the starter goals the main page offers
            popups->ClosePopup(false);
            t.Frames(1);
        }
        EXPECT_TRUE(Run("expect " + strip + (s.shown ? " active" : " inactive")));
    }
}

// Picks tried while the tag match cools down count for nothing on either side, so the start
// button is lit only by a team of two that the start side holds too, and then it starts.
TEST_F(LobbyPanels, PicksDuringTheTagMatchCoolDownNeverLightTheStartForAShortTeam) {
    UserDataManager::instance()->SetTagMatchRefreshTime(TimeManager::instance()->GetCurrentTime());
    OpenSelect(GameMode::Mode_TagMatch);
    ASSERT_FALSE(left->tagMatchPlayEnable());
    auto agree = [&] {
        const int ready = left->readyList()->GetSelectItemCount();
        EXPECT_EQ(left->playReady(), ready >= 2);
        UIMessage m;
        m.messageID = UIMessageDefine::SetCharacterList;
        UIMessageProcess::instance()->ProcessMessage(m);
        EXPECT_EQ(static_cast<int>(GameManager::instance()->GameCharacterInfo().size()), ready);
    };
    for (int no : {1, 2}) {
        Centre(no);
        select->OnSelectCharacter();
        agree();
    }
    // The cool-down runs out; then one fighter is tapped off (or on) and on again.
    t.clock->Advance(301);
    ASSERT_TRUE(Run(std::string("until UIManager/UIMain/UILobbyLeft/Side3/TagMatchRewardInfo active 301")));
    ASSERT_TRUE(left->tagMatchPlayEnable());
    for (int no : {2, 2, 1, 2}) {
        SCOPED_TRACE(no);
        Centre(no);
        select->OnSelectCharacter();
        agree();
    }
    EXPECT_EQ(left->readyList()->GetSelectItemCount(), 2);
    EXPECT_TRUE(left->playReady());
    left->OnStartPlay();
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Play);
}

// The training-double widget stands on the main page's own object, hidden there; its countdown
// shows hours, minutes and seconds.
TEST_F(LobbyPanels, TheTrainingDoubleWidgetIsTheMainPagesOwnAndCountsDown) {
    UILobbyTrainingDouble* widget = left->trainingDouble();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->gameObject().name(), "Main_TrainingDouble");
    ui->ChangeLobbyPage(UIPage::page_Main);
    EXPECT_FALSE(widget->gameObject().activeSelf());
    widget->gameObject().SetActive(true);
    widget->StartWait(3661.5f);
    EXPECT_TRUE(Run(Path("expect UIManager/UIMain/UILobbyLeft/Main", "Main_TrainingDouble/RemainTime text 01:01:01")));
    ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
    ui->ChangeLobbyPage(UIPage::page_Main);
    EXPECT_FALSE(widget->gameObject().activeSelf());
}

TEST_F(LobbyPanels, ASeasonReplyChangesPageOnlyForAPlayerStillWaitingOnTheMainPage) {
    fakes::Seasons seasons;
    right->SetSeasonSource(&seasons);
    Own({3});  // three characters: the relay league asks for its season
    ui->ChangeLobbyPage(UIPage::page_Main);
    right->OnGameModeBattleNew();
    right->OnGameModeBattleNew();  // a second tap while the first is out sends nothing
    ASSERT_EQ(seasons.modes.size(), 1u);
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
    // The player went to the duel meanwhile: the late reply leaves them there.
    right->OnGameMode1on1();
    seasons.replies[0](0);
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_CharacterSelect);
    // Back on the main page, a new request and a reply that finds the player waiting.
    ui->ChangeLobbyPage(UIPage::page_Main);
    right->OnGameModeBattleSurvival();
    ASSERT_EQ(seasons.modes.size(), 2u);
    seasons.replies[1](-1);  // a failed request still opens the page, which copes itself
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_BattleSurvival);
    EXPECT_EQ(GameManager::instance()->GetGameMode(), GameMode::Mode_BattleSurvival);
    right->SetSeasonSource(nullptr);
}

TEST_F(LobbyPanels, AReplyAfterTheMainPageWasLeftAndEnteredAgainChangesNothing) {
    fakes::Seasons seasons;
    right->SetSeasonSource(&seasons);
    right->OnGameModeBattleSurvival();
    ASSERT_EQ(seasons.modes.size(), 1u);
    ui->ChangeLobbyPage(UIPage::page_CharacterUpgradeFromTraining);
    ui->ChangeLobbyPage(UIPage::page_Main);
    seasons.replies[0](0);
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
    right->SetSeasonSource(nullptr);
}

}  // namespace

// The shop button shows the model of the chest the player holds; the first round's starter chest
// is not sold in the shop, so its model comes from its own chest row, with no error.
TEST_F(LobbyPanels, TheShopButtonShowsAHeldChestTheShopDoesNotSell) {
    eng::GameObject* holder = t.world.Find("UIManager")->FindChild("UIMain/Main_ChestShop/Goods");
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(TableManager::instance()->ChestGoodsInfo(101).empty());
    UserDataManager::instance()->AddChestAmount(101, 1);
    eng::LogCapture log;
    ui->ChangeLobbyPage(UIPage::page_WorldTour);
    ui->ChangeLobbyPage(UIPage::page_Main);
    for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
    ASSERT_GT(holder->childCount(), 0);
    EXPECT_EQ(holder->GetChild(0)->name(), "Goods_Chest_01");
}
