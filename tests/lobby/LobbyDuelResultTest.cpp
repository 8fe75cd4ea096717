#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "flow/shell/ShellFixture.h"
#include "lobby/UIPage.h"

namespace {

using LobbyDuelResult = ShellFixture;

// A decided duel opens its result popup; leaving it returns to the main page through EndPlay.
TEST_F(LobbyDuelResult, ADecidedDuelOpensItsResultAndLeavingItReturnsToTheLobby) {
    const std::string result = std::string(kPopups) + "/Popup_GameResult";
    ASSERT_TRUE(Run("autoplay on\npress " + std::string(kMain) + "/Button_Duel\nuntil " + result + " active 300"));
    ASSERT_TRUE(Run("expect " + result + "/Buttons/buttonSkip active\nwait 1.5\nshot shots/duel_result.png\nkey back\nframes 2"));
    EXPECT_TRUE(Run("expect " + result + " inactive\nexpect " + std::string(kMain) + " active"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
    EXPECT_FALSE(popups->IsOpen(t.world.Find(result)));
}

}  // namespace
