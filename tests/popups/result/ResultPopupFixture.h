#pragma once
// The game screen with the popups' services replaced by stand-ins the test controls, and a
// result record the match end would have filled.
#include "battle/result/GameResultInfo.h"
#include "data/save/UserDataManager.h"
#include "flow/shell/ShellFixture.h"
#include "flow/shell/UIGoodsList.h"
#include "popups/PopupFakes.h"

class ResultPopupFixture : public ShellFixture {
protected:
    static constexpr const char* kResult = "UIManager/UIPopupManager/Popup_GameResult";
    static constexpr const char* kLeague = "UIManager/UIPopupManager/Pop_BattleModeGameResult";
    static constexpr const char* kReveal = "UIManager/UIPopupManager/Pop_BuyCardItem";

    void SetUp() override {
        ShellFixture::SetUp();
        PopupPorts ports;
        ports.video = &video;
        ports.network = &network;
        ports.tutorial = &tutorial;
        ports.standings = &standings;
        popups->SetPorts(ports);
        ui->SetFlow(&flow);
        info.rewardType = 12;
        info.rewardAmount = 120;
        info.blueCharacterList = {1};
        info.redCharacterList = {2};
    }
    void TearDown() override {
        ui->SetFlow(nullptr);
        ShellFixture::TearDown();
    }
    // A card of character 1 shown on its goods model.
    void CardReward(int amount) {
        info.cardType = 1;
        info.cardNo = 1;
        info.cardAmount = amount;
        info.chestGoods = UIGoodsList::instance()->GetGoodsItem("Goods_Card_Character_01");
    }
    void ChestReward(int chestNo) {
        info.chestNo = chestNo;
        info.chestAmount = 1;
        info.chestGoods = UIGoodsList::instance()->GetGoodsItem("Goods_Chest_01");
    }
    // Opens the result and lets its opening clip run out, so the back key may leave.
    void OpenResult(bool league = false) {
        if (league) popups->OpenPopup_BattleModeGameResult(info);
        else popups->OpenPopup_GameResult(info);
        t.Frames(90);
    }
    int CharacterCards(int no) {
        const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(no);
        return c ? c->amount : -1;
    }

    fakes::Video video;
    fakes::Network network;
    fakes::Tutorial tutorial;
    fakes::Standings standings;
    fakes::Flow flow;
    GameResultInfo info;
};
