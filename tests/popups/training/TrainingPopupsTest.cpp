// The training popups on the game screen, driven through the rooms' cards as a player would: the
// picker stations an owned idle character once and buys a locked one without stationing it;
// the harvest popup shows the store and its doubled amounts and has the room pay it once, plain
// or after a watched video.
#include <gtest/gtest.h>

#include <string>

#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/RewardType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIPopup_Notice.h"
#include "lobby/training/LobbyCharacterStage.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "popups/EconomyFixture.h"
#include "popups/training/UIPopup_IdleRewardInfo.h"
#include "popups/training/UIPopup_TrainingCharacterSelect.h"
#include "pages/select/UIScrollView_Character.h"
#include "popups/training/UIPopup_TrainingDouble.h"

namespace {

constexpr const char* kCard0 = "UIManager/UIMain/StageList/Contents/Slot0";

class TrainingPopups : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        data = UserDataManager::instance();
        data->SetCurrentWorldTourRoundNo(50);  // every room open
        rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
        ASSERT_NE(rooms, nullptr);
        picker = Component<UIPopup_TrainingCharacterSelect>("Pop_TrainingCharacterSelect");
        harvest = Component<UIPopup_IdleRewardInfo>("Pop_IdleReward");
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(harvest, nullptr);
        while (popups->openCount() > 0) {  // the lobby's arrival popups
            popups->ClosePopup(false);
            t.Frames(1);
        }
        rooms->room(0)->SetInfo();
    }
    template <class T>
    T* Component(const std::string& path) const {
        eng::GameObject* g = popups->gameObject().FindChild(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    std::string Text(const std::string& path) const {
        auto* text = Component<eng::Text>(path);
        return text ? text->text() : "<none>";
    }
    bool Open(const char* name) const { return popups->IsOpen(popups->gameObject().FindChild(name)); }
    // Steps the picker's list to the right until `pred` holds for the centred character.
    template <class Pred>
    int CentreWhere(Pred pred) {
        for (int i = 0; i < 12; ++i) {
            t.Frames(90);
            const int c = picker->currentSelectCharacterIndex();
            if (c > 0 && pred(c)) return c;
            EXPECT_TRUE(Run(Line("press", "Pop_TrainingCharacterSelect/CharacterScrollView/Right")));
        }
        return 0;
    }
    void Station(int slot, int characterNo) {
        data->SetLobbyTrainingCharacter(slot, characterNo);
        UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::SelectTrainingCharacter, slot, characterNo});
    }

    UserDataManager* data = nullptr;
    LobbyCharacterStageList* rooms = nullptr;
    UIPopup_TrainingCharacterSelect* picker = nullptr;
    UIPopup_IdleRewardInfo* harvest = nullptr;
};

// An empty room's card opens the picker; Pick stations the centred owned character once; another
// room then sees that character greyed, and a stale press for it stations nothing.
TEST_F(TrainingPopups, PickerStationsAnOwnedIdleCharacterOnce) {
    ASSERT_TRUE(Run(std::string("press ") + kCard0 + "/UnLock/Button_Equip"));
    ASSERT_TRUE(Open("Pop_TrainingCharacterSelect"));
    t.Frames(2);
    // The list's first announcement, in the frame the popup opens, is heard.
    EXPECT_EQ(picker->currentSelectCharacterIndex(), picker->list()->GetCurrentSelectCharacterIndex());
    const int c = CentreWhere([&](int no) { return data->IsCharacterUnlock(no); });
    ASSERT_GT(c, 0);
    ASSERT_TRUE(Run(Line("expect", "Pop_TrainingCharacterSelect/ButtonSelect", "active")));
    ASSERT_TRUE(Run(Line("press", "Pop_TrainingCharacterSelect/ButtonSelect")));
    ASSERT_TRUE(Run(Line("until", "Pop_TrainingCharacterSelect", "inactive 1")));
    ASSERT_NE(data->GetLobbyTrainingCharacterInfo(0), nullptr);
    EXPECT_EQ(data->GetLobbyTrainingCharacterInfo(0)->characterNo, c);
    EXPECT_EQ(rooms->room(0)->state(), LobbyCharacterStage::State::Training);
    ASSERT_TRUE(Run(std::string("expect ") + kCard0 + "/Equip active"));

    popups->OpenPopup_TrainingCharacterSelect(1);
    t.Frames(2);
    ASSERT_EQ(picker->currentSelectCharacterIndex(), c);
    ASSERT_TRUE(Run(Line("expect", "Pop_TrainingCharacterSelect/ButtonDisable", "active")));
    ASSERT_TRUE(Run(Line("expect", "Pop_TrainingCharacterSelect/ButtonSelect", "inactive")));
    picker->OnSelect();  // a press that reaches a hidden button
    t.Frames(2);
    EXPECT_TRUE(Open("Pop_TrainingCharacterSelect"));
    const auto* second = data->GetLobbyTrainingCharacterInfo(1);
    EXPECT_TRUE(!second || second->characterNo == 0);
}

// A locked character is bought for its price and still waits for Pick; too little gold buys
// nothing, and a price kind the buy does not know gives nothing away.
TEST_F(TrainingPopups, BuyingUnlocksWithoutStationingAndUnknownPricesBuyNothing) {
    popups->OpenPopup_TrainingCharacterSelect(0);
    const int c = CentreWhere([&](int no) {
        const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(no);
        return !data->IsCharacterUnlock(no) && row && row->PriceType == ItemPriceType::gold && row->Price > 0;
    });
    ASSERT_GT(c, 0);
    TableCharacterInfo& row = TableManager::instance()->CharacterList.GetOrAdd(c);
    const std::string buy = "Pop_TrainingCharacterSelect/ButtonBuy";
    ASSERT_TRUE(Run(Line("expect", buy, "active")));
    EXPECT_EQ(Text(buy + "/Price"), std::to_string(row.Price));
    ASSERT_TRUE(Run("shot shots/training_picker_buy.png"));

    data->UseGold(data->GetGold());
    data->AddGold(row.Price - 1);
    ASSERT_TRUE(Run(Line("press", buy)));
    t.Frames(2);
    EXPECT_EQ(popups->notice()->stringCode(), UIPopup_TrainingCharacterSelect::kTooLittleGoldWord);
    EXPECT_FALSE(data->IsCharacterUnlock(c));
    EXPECT_EQ(data->GetGold(), row.Price - 1);
    popups->ClosePopup(false);
    t.Frames(2);

    const ItemPriceType kept = row.PriceType;
    row.PriceType = ItemPriceType::showAds;
    picker->OnMessage(UIMessage{UIMessageDefine::CharacterChange, c, 0});
    EXPECT_EQ(Text(buy + "/Price"), "");
    data->AddGold(row.Price * 10);
    const int rich = data->GetGold();
    picker->OnBuy();
    EXPECT_FALSE(data->IsCharacterUnlock(c));
    EXPECT_EQ(data->GetGold(), rich);
    row.PriceType = kept;

    picker->OnBuy();
    EXPECT_TRUE(data->IsCharacterUnlock(c));
    EXPECT_EQ(data->GetGold(), rich - row.Price);
    EXPECT_EQ(data->GetLobbyTrainingCharacterInfo(0), nullptr);  // bought, not stationed
    ASSERT_TRUE(Run(Line("expect", "Pop_TrainingCharacterSelect/ButtonSelect", "active")));
    ASSERT_TRUE(Run(Line("expect", buy, "inactive")));
}

// The card's harvest button shows the store and the doubled amounts; a claim closes the popup and
// the room credits the store once, emptying it.
TEST_F(TrainingPopups, HarvestShowsTheStoreAndIsPaidOnce) {
    Station(0, 1);
    const auto* room = TableManager::instance()->GetLobbyStageTrainingInfo(0);
    data->AddLobbyTrainingSaveAmount(0, RewardType::gold, 150, room->MaxSaveGoldAmount);
    data->AddLobbyTrainingSaveAmount(0, RewardType::gem, 3, room->MaxSaveGemAmount);
    const GameConfig* config = GameConfig::instance();
    ASSERT_TRUE(Run(std::string("press ") + kCard0 + "/Equip/Store/Button_Harvest"));
    ASSERT_TRUE(Open("Pop_IdleReward"));
    EXPECT_EQ(Text("Pop_IdleReward/Plain/Gold/Amount"), "150");
    EXPECT_EQ(Text("Pop_IdleReward/Plain/Gem/Amount"), "3");
    EXPECT_EQ(Text("Pop_IdleReward/Double/Gold/Amount"), std::to_string(150 * config->GetTrainingAdsRewardGold()));
    EXPECT_EQ(Text("Pop_IdleReward/Double/Gem/Amount"), std::to_string(3 * config->GetTrainingAdsRewardGem()));
    EXPECT_FALSE(gold->GetEnable());

    const int gold0 = data->GetGold(), gem0 = data->GetGem();
    ASSERT_TRUE(Run(Line("press", "Pop_IdleReward/Plain/Button")));
    ASSERT_TRUE(Run(Line("until", "Pop_IdleReward", "inactive 1")));
    EXPECT_EQ(data->GetGold(), gold0 + 150);
    EXPECT_EQ(data->GetGem(), gem0 + 3);
    EXPECT_EQ(data->GetLobbyTrainingCharacterInfo(0)->saveGoldAmount, 0);
    EXPECT_GT(rooms->room(0)->flyingIcons(), 0);  // the rooms are back: the icons fly from the card
    t.Frames(180);
    EXPECT_EQ(rooms->room(0)->flyingIcons(), 0);
    EXPECT_EQ(data->GetGold(), gold0 + 150);
    EXPECT_EQ(data->GetGem(), gem0 + 3);
}

// Offline asks for no video; a skipped video pays nothing and keeps the popup; two quick taps
// ask once; a watched one pays the doubled store.
TEST_F(TrainingPopups, DoubledHarvestPaysOnlyForAWatchedVideo) {
    Station(0, 1);
    const auto* room = TableManager::instance()->GetLobbyStageTrainingInfo(0);
    data->AddLobbyTrainingSaveAmount(0, RewardType::gold, 100, room->MaxSaveGoldAmount);
    popups->OpenPopup_TrainingRewardInfo(0, 100, 0);
    t.Frames(1);
    const std::string doubled = "Pop_IdleReward/Double/Button";
    const int gold0 = data->GetGold();

    network.reachable = false;
    ASSERT_TRUE(Run(Line("press", doubled)));
    EXPECT_EQ(popups->notice()->stringCode(), UIPopup_IdleRewardInfo::kNoNetworkWord);
    EXPECT_TRUE(video.placements.empty());
    popups->ClosePopup(false);
    network.reachable = true;
    t.Frames(2);

    ASSERT_TRUE(Run("video skipped\n" + Line("press", doubled)));
    EXPECT_TRUE(Open("Pop_IdleReward"));
    EXPECT_EQ(data->GetGold(), gold0);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"AdsClick:train", "AdsFail:train"}));

    video.hold = true;
    ASSERT_TRUE(Run("wait 1.1\n" + Line("press", doubled) + "\n" + Line("press", doubled)));
    EXPECT_EQ(video.placements, (std::vector<AdsType>{AdsType::shopChest, AdsType::shopChest}));
    ASSERT_TRUE(video.pending);
    video.pending(1);
    ASSERT_TRUE(Run(Line("until", "Pop_IdleReward", "inactive 1")));
    EXPECT_EQ(data->GetGold(), gold0 + 100 * GameConfig::instance()->GetTrainingAdsRewardGold());
    EXPECT_EQ(data->GetLobbyTrainingCharacterInfo(0)->saveGoldAmount, 0);
    EXPECT_EQ(analytics.events.back(), "AdsSuccess:train");
}

// Nothing offers a training double yet: its popup hides the currency display and its button only
// clicks.
TEST_F(TrainingPopups, TrainingDoubleOnlyClicks) {
    popups->OpenPopup_TrainingDouble(0);
    t.Frames(1);
    ASSERT_TRUE(Open("Pop_TrainingDouble"));
    ASSERT_TRUE(Run("shot shots/training_double.png"));
    EXPECT_FALSE(gold->GetShowState(UIGoldGem::kGold));
    EXPECT_FALSE(gold->GetEnable());
    const int gold0 = data->GetGold();
    ASSERT_TRUE(Run(Line("press", "Pop_TrainingDouble/ButtonDouble")));
    EXPECT_TRUE(Open("Pop_TrainingDouble"));
    EXPECT_EQ(data->GetGold(), gold0);
    ASSERT_TRUE(Run(Line("press", "Pop_TrainingDouble/Close")));
    EXPECT_FALSE(Open("Pop_TrainingDouble"));
}

}  // namespace
