#include <gtest/gtest.h>

#include "battle/match/GamePlayManager.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/ShellFixture.h"

namespace {

using LobbyDuel = ShellFixture;

// Today's duel from the main page, and back: the battle shows instead of the lobby, the shell
// leaves the back key to the battle, and leaving the match returns to the main page.
TEST_F(LobbyDuel, TheDuelButtonPlaysTodaysDuelAndLeavingItReturnsToTheMainPage) {
    ASSERT_TRUE(Run(std::string("press ") + kMain + "/Button_Duel\nframes 30"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Play);
    EXPECT_TRUE(Run("expect UIRoot_Play active\nexpect UIManager/UIMain inactive\nexpect " + std::string(kGold) +
                    " inactive"));
    GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->matchInfoPtr());
    ASSERT_TRUE(Run("key back"));
    EXPECT_FALSE(eng::YesNoDialog::Open());

    ui->flow()->EndPlay(false);
    t.Frames(1);
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
    EXPECT_TRUE(Run(std::string("expect ") + kMain + " active\nexpect UIRoot_Play inactive\nexpect " + kGold + " active"));
}

}  // namespace
