/*
 * Drives the lobby with scripted keys and button presses and checks where the back key leads. A
 * popup on top gets the key first, otherwise the current page steps back by its mode, and the main
 * page asks whether to quit. The tests set the page and mode through the fixture's ui, open and
 * close popups through popups, and run frames through t so that requests take effect. The last
 * test covers a mode button and the starter pack popup offered on the way back to the main page.
 */
#include <gtest/gtest.h>

#include "flow/shell/IShellFlow.h"
#include "flow/shell/ShellFixture.h"
#include "lobby/UIMain.h"

namespace {

using Shell = ShellFixture;

// One row of the table: with `from` showing in `mode`, a single back key must lead to `to`. The
// mode belongs to the row because one page can have several ways back:
// page_CharacterUpgradeFromBattleNew leads to page_BattleNew, page_Battle3VS3 or
// page_BattleSurvival depending on it.
struct BackCase {
    UIPage from;
    GameMode mode;
    UIPage to;
    // Relative to UIManager/UIMain/, which the loop puts in front.
    const char* shown;  // the page object shown afterwards
};

TEST_F(Shell, BackKeyStepsEveryPageBackByItsTable) {
    const BackCase cases[] = {
        {UIPage::page_CharacterSelect, GameMode::Mode_1on1, UIPage::page_Main, "UILobbyRight/Main"},
        {UIPage::page_CharacterUpgrade, GameMode::Mode_WorldTour, UIPage::page_WorldTourCharacterSelect,
         "UILobbyRight/Side1/CharacterSelect"},
        {UIPage::page_CharacterUpgrade, GameMode::Mode_TagMatch, UIPage::page_CharacterSelect, "UILobbyRight/Side1/CharacterSelect"},
        {UIPage::page_CharacterUpgradeFromTraining, GameMode::Mode_Battle, UIPage::page_Main, "UILobbyRight/Main"},
        {UIPage::page_WorldTour, GameMode::Mode_WorldTour, UIPage::page_Main, "UILobbyRight/Main"},
        {UIPage::page_WorldTourCharacterSelect, GameMode::Mode_WorldTour, UIPage::page_WorldTour, "Page_WorldTour"},
        {UIPage::page_BattleNew, GameMode::Mode_BattleNew, UIPage::page_Main, "UILobbyRight/Main"},
        {UIPage::page_Battle3VS3, GameMode::Mode_Battle3VS3, UIPage::page_Main, "UILobbyRight/Main"},
        {UIPage::page_BattleSurvival, GameMode::Mode_BattleSurvival, UIPage::page_Main, "UILobbyRight/Main"},
        {UIPage::page_CharacterUpgradeFromBattleNew, GameMode::Mode_BattleNew, UIPage::page_BattleNew, "Page_BattleNew"},
        {UIPage::page_CharacterUpgradeFromBattleNew, GameMode::Mode_Battle3VS3, UIPage::page_Battle3VS3, "Page_Battle3VS3"},
        {UIPage::page_CharacterUpgradeFromBattleNew, GameMode::Mode_BattleSurvival, UIPage::page_BattleSurvival,
         "Page_BattleSurvival"},
        // From the upgrade view of a league slot in another mode the key does nothing.
        {UIPage::page_CharacterUpgradeFromBattleNew, GameMode::Mode_1on1, UIPage::page_CharacterUpgradeFromBattleNew,
         "Page_CharacterUpgrade"},
    };
    // A new player's first visit to the world tour starts the first-play tutorial, which keeps
    // the back key for the quit question; this player is past it.
    UserDataManager::instance()->SetTutorialFinish();
    for (const BackCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        SCOPED_TRACE(static_cast<int>(c.mode));
        ui->flow()->SetGameMode(c.mode);
        ui->ChangeLobbyPage(c.from);
        // An open popup would take the back key in place of the page. ClosePopup returns false
        // once nothing is left to close, which ends the loop, and the frame after it applies the
        // closes.
        while (popups->ClosePopup(false)) {}
        t.Frames(1);
        ASSERT_TRUE(Run("key back"));
        // Page and object are both checked because two pages can share an object:
        // UILobbyRight/Side1/CharacterSelect serves page_CharacterSelect and
        // page_WorldTourCharacterSelect, so its path alone can't tell them apart.
        EXPECT_EQ(ui->GetCurrentPage(), c.to);
        EXPECT_TRUE(Run(std::string("expect UIManager/UIMain/") + c.shown + " active"));
        // One press does one thing: a step that lands on the main page must not raise the quit
        // question as well.
        EXPECT_FALSE(eng::YesNoDialog::Open());
    }
}

TEST_F(Shell, BackKeyOnTheMainPageAsksToQuitAndYesQuits) {
    ASSERT_TRUE(Run("key back"));
    auto question = eng::YesNoDialog::Open();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title, "Quit");
    EXPECT_EQ(question->message, "Do you want to quit the game?");
    EXPECT_EQ(question->yes, "Yes");
    EXPECT_EQ(question->no, "No");
    // The wait outlasts the delay between Yes and quitting, so a quit started by No would show up
    // here.
    ASSERT_TRUE(Run("dialog no\nwait 1"));
    EXPECT_FALSE(t.world.quitting());
    // At 60 frames a second the delay is 30 frames: these 20 fall short of it, and the 15 below
    // bring the total to 35.
    ASSERT_TRUE(Run("key back\ndialog yes\nframes 20"));
    EXPECT_FALSE(t.world.quitting());  // the game saves and quits half a second later
    t.Frames(15);
    EXPECT_TRUE(t.world.quitting());
}

TEST_F(Shell, BackKeyClosesTheTopPopupBeforeItStepsOrAsks) {
    ASSERT_TRUE(Run(std::string("press ") + kLeftMain + "/Main_Setting"));
    ASSERT_TRUE(Run(std::string("expect ") + kPopups + "/Popup_Setting active\nkey back"));
    EXPECT_TRUE(Run(std::string("expect ") + kPopups + "/Popup_Setting inactive"));
    EXPECT_FALSE(eng::YesNoDialog::Open());
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
}

TEST_F(Shell, RevealPopupsUseTheBackKeyUpAndCloseAtTheEndOfTheirClip) {
    popups->OpenPopup_Upgrade(1, 1);
    // Pressed twice because, had the first press closed the popup, the second would reach the main
    // page and raise the quit question.
    ASSERT_TRUE(Run("key back\nkey back"));
    EXPECT_TRUE(Run(std::string("expect ") + kPopups + "/Pop_Upgrade active"));
    EXPECT_FALSE(eng::YesNoDialog::Open());
    EXPECT_TRUE(Run(std::string("until ") + kPopups + "/Pop_Upgrade inactive 5"));
}

TEST_F(Shell, ModeButtonsOpenTheirPagesAndLeavingForTheMainPageOffersTheStarterGoals) {
    UserDataManager::instance()->SetTutorialFinish();  // else the world tour starts the first-play tutorial
    ASSERT_TRUE(Run(std::string("press ") + kMain + "/Main_Button_Mode1/WorldTour\nexpect UIManager/UIMain/Page_WorldTour active"));
    EXPECT_EQ(ui->flow()->GetGameMode(), GameMode::Mode_WorldTour);
    EXPECT_TRUE(Run("expect UIManager/UIMain/UILobbyRight/Main inactive\npress UIManager/UIMain/Page_WorldTour/Back"));
    EXPECT_TRUE(Run(std::string("expect ") + kMain + " active\nexpect " + kPopups + "/Pop_StarterPack active"));
    // Coming back from an upgrade view opens nothing.
    ASSERT_TRUE(Run(std::string("press ") + kPopups + "/Pop_StarterPack/Close"));
    ui->ChangeLobbyPage(UIPage::page_CharacterUpgradeFromTraining);
    // The starter pack had to be closed first, or it would take this key instead of the page.
    ASSERT_TRUE(Run("key back"));
    // openCount includes popups asked for but not yet applied, so one queued by the return would
    // be counted too.
    EXPECT_EQ(popups->openCount(), 0);
}

}  // namespace
