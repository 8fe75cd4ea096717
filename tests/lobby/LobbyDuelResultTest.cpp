#include <gtest/gtest.h>

#include <string>

#include "battle/result/GameResultInfo.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/World.h"
#include "flow/shell/ShellFixture.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/tutorial/UITutorialManager.h"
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

// A third character won through the result's video opens the league modes: once the player is
// back on the main page, the league introduction begins.
TEST_F(LobbyDuelResult, AThirdCharacterWonByTheResultsVideoAnnouncesTheLeagues) {
    UserDataManager* data = UserDataManager::instance();
    data->SetTutorialFinish();
    ASSERT_EQ(data->GetUserCharacterCount(), 2);
    ASSERT_EQ(data->GetCharacterInfo(3), nullptr);
    while (popups->openCount() > 0) {  // the lobby's arrival popups
        popups->ClosePopup(false);
        t.Frames(1);
    }
    GameResultInfo info;  // a lost duel whose reward is a card of a character not owned yet
    info.result = 0;
    info.rewardType = 12;
    info.rewardAmount = 10;
    info.blueCharacterList = {1};
    info.redCharacterList = {3};
    info.cardType = 1;
    info.cardNo = 3;
    info.cardAmount = 1;
    info.chestGoods = UIGoodsList::instance()->GetGoodsItem("Goods_Card_Character_01");
    ui->ChangeLobbyPage(UIPage::page_Play);
    popups->OpenPopup_GameResult(info);
    const std::string result = std::string(kPopups) + "/Popup_GameResult";
    const std::string reveal = std::string(kPopups) + "/Pop_BuyCardItem";
    ASSERT_TRUE(Run("wait 1.5\npress " + result + "/Buttons/buttonShowAds\nuntil " + reveal + " active 5"));
    EXPECT_EQ(data->GetUserCharacterCount(), 3);
    ASSERT_TRUE(Run("until " + reveal + " inactive 5\nframes 2"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
    UITutorialManager* tutorial = ui->GetUITutorialManager();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->currentStep(), 201);
    EXPECT_TRUE(Run("expect " + std::string(kMain) + "/Main_Button_Mode4/Enable active"));
}

}  // namespace
