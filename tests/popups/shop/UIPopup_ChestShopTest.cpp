#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "data/config/GameConfig.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIPopup_Notice.h"
#include "popups/EconomyFixture.h"
#include "popups/chest/UIPopup_TagMatchInfo.h"
#include "popups/chest/UIScrollItem_TagMatchReward.h"
#include "popups/shop/UIPopup_ChestShop.h"
#include "popups/shop/UIScrollItem_ChestShopItem.h"
#include "support/PlayerPurse.h"

namespace {

class Shop : public EconomyFixture {
protected:
    UIPopup_ChestShop* Popup() const {
        return popups->gameObject().FindChild("Popup_ChestShop")->GetComponent<UIPopup_ChestShop>();
    }
    eng::GameObject* Pick() const { return popups->gameObject().FindChild("Popup_ChestOpen2"); }
    ::testing::AssertionResult OpenShop() { return Run("press UIManager/UIMain/Main_ChestShop"); }
    // A path below a chest row.
    static std::string Row(int i, const std::string& rest) {
        return "Popup_ChestShop/ChestList/Rows/Row" + std::to_string(i) + "/" + rest;
    }
    static std::string CardRow(int i, const std::string& rest) {
        return "Popup_ChestShop/CardList/Rows/Row" + std::to_string(i) + "/" + rest;
    }
    std::string Text(const std::string& path) const {
        eng::GameObject* g = popups->gameObject().FindChild(path);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    int Now() const { return TimeManager::instance()->GetCurrentTime(); }
};

// Chest 2 costs 300 gold for one, chest 3 60 gems for one (the shipped table): too little shows
// the notice and buys nothing, enough buys and stores at once and the row offers the open button.
TEST_F(Shop, ChestsAreBoughtWithGoldOrGemsAndTooLittleBuysNothing) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Run("shot shots/chest_shop.png"));
    ASSERT_TRUE(Run(Line("press", Row(1, "Inventory/Buy/Two/Buy01"))));
    EXPECT_EQ(popups->notice()->stringCode(), 10087);
    EXPECT_EQ(Chests(Stored(), 2), 0);
    ASSERT_TRUE(Run(Line("press", "Pop_Notice/OKOnly/OK")));

    UserDataManager::instance()->AddGold(350);
    UserDataManager::instance()->AddGem(60);
    ASSERT_TRUE(Run(Line("press", Row(1, "Inventory/Buy/Two/Buy01"))));
    EXPECT_EQ(Gold(Stored()), 50);
    EXPECT_EQ(Chests(Stored(), 2), 1);
    EXPECT_EQ(Text(Row(1, "Inventory/Item/Amount")), "x1");
    ASSERT_TRUE(Run(Line("press", Row(2, "Inventory/Buy/Two/Buy01"))));
    EXPECT_EQ(Gems(Stored()), 0);
    EXPECT_EQ(Chests(Stored(), 3), 1);

    // Opening one closes the shop for the pick; skipping out of it brings the shop back. The
    // chest taken is stored with its picks, in one save.
    ASSERT_TRUE(Run(Line("press", Row(1, "Inventory/Item/ButtonOpen"))));
    EXPECT_EQ(Chests(Stored(), 2), 1);
    EXPECT_TRUE(popups->IsOpen(Pick()));
    EXPECT_FALSE(popups->IsOpen(&Popup()->gameObject()));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Run(Line("press", "Popup_ChestOpen2/Slots/Slot" + std::to_string(i))));
    EXPECT_EQ(Chests(Stored(), 2), 0);
    ASSERT_TRUE(Run(Line("press", "Popup_ChestOpen2/ButtonSkip")));
    EXPECT_TRUE(popups->IsOpen(&Popup()->gameObject()));
    EXPECT_TRUE(popups->gameObject().FindChild("Popup_ChestShop/ChestList")->activeSelf());
}

// Prices the buy does not know sell nothing: the free row's video price through its buy
// button, a card row priced for a video, and an unknown kind.
TEST_F(Shop, APriceKindTheBuyDoesNotKnowBuysNothing) {
    ASSERT_TRUE(OpenShop());
    UserDataManager::instance()->AddGold(5000);
    UserDataManager::instance()->AddGem(5000);
    const std::string before = PlayerJson(Stored());
    UIScrollItem_ChestShopItem* freeRow = Popup()->chestRows()[0];
    ASSERT_EQ(freeRow->Info().PriceType1, ItemPriceType::showAds);
    freeRow->OnBuyChest(1);
    freeRow->OnBuyChest(3);
    UIScrollItem_ChestShopItem* card = Popup()->cardRows()[1];
    TableChestShopInfo row = *TableManager::instance()->ChestShopProductList.Find(101);  // a video card
    card->InitItem(row);
    card->OnBuyCard();
    row.ProductNo = 102;
    row.PriceType1 = static_cast<ItemPriceType>(7);
    card->InitItem(row);
    card->OnBuyCard();
    EXPECT_EQ(PlayerJson(Stored()), before);
    EXPECT_EQ(popups->openCount(), 1);  // no card reveal, no notice
}

// The free chest for a video: the next period's time and the used video are stored with the
// chest's picks, in one save (a game killed before the picks finds the chest due, unpaid and
// ungot); the video is once a period.
TEST_F(Shop, AVideoFreeChestStoresItsPeriodWithThePicks) {
    UserDataManager::instance()->SetShopChestRefreshTime(Now() - 60);
    UserDataManager::instance()->Save();
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Run(Line("expect", Row(0, "Free/ButtonAds"), "active")));
    t.clock->Advance(30);
    video.hold = true;
    ASSERT_TRUE(Run(Line("press", Row(0, "Free/ButtonAds"))));
    ASSERT_TRUE(Run(Line("press", Row(0, "Free/ButtonAds"))));
    EXPECT_EQ(video.placements.size(), 1u);
    const UserData before = Stored();
    std::exchange(video.pending, nullptr)(1);
    EXPECT_EQ(PlayerJson(Stored()), PlayerJson(before)) << "nothing stored before the picks";
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"AdsClick:shopbox", "AdsSuccess:shopbox"}));
    t.Frames(1);
    EXPECT_TRUE(popups->IsOpen(Pick()));
    ASSERT_TRUE(Run(Line("press", "Popup_ChestOpen2/Slots/Slot0")));
    const UserData stored = Stored();
    EXPECT_EQ(stored.openFreeChestState, 1);
    EXPECT_EQ(stored.shopChestRefreshTime, Now());
    ASSERT_TRUE(Run(Line("press", "Popup_ChestOpen2/ButtonSkip")));
    ASSERT_TRUE(Run(Line("expect", Row(0, "Free/ButtonDisable"), "active")));
    ASSERT_TRUE(Run(Line("expect", Row(0, "Free/ButtonAds"), "inactive")));
}

// Each chest row names its chest once: the picture and its name, no "Chest" line under them.
TEST_F(Shop, AChestRowNamesItsChestOnce) {
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(Text(Row(0, "Free/Label")), "");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NE(Text(Row(i, "ItemName")), "") << i;
        EXPECT_EQ(Text(Row(i, "Inventory/Type")), "") << i;
    }
}

// The due free chest by its button; the period time is stored with the chest's pick.
TEST_F(Shop, TheDueFreeChestIsTakenByItsButton) {
    ASSERT_TRUE(OpenShop());  // a new player: due at once
    ASSERT_TRUE(Run(Line("expect", Row(0, "Free/ButtonFree"), "active")));
    const int due = Stored().shopChestRefreshTime;
    ASSERT_TRUE(Run(Line("press", Row(0, "Free/ButtonFree"))));
    EXPECT_EQ(Stored().shopChestRefreshTime, due) << "stored with the pick";
    EXPECT_TRUE(popups->IsOpen(Pick()));
    ASSERT_TRUE(Run(Line("press", "Popup_ChestOpen2/Slots/Slot0")));
    EXPECT_EQ(Stored().shopChestRefreshTime, Now());
    EXPECT_EQ(Stored().openFreeChestState, 0);
}

// The card tab: the first offer for a video, the others for gold; a bought card is granted,
// its offer marked bought, and the reveal plays over the hidden shop.
TEST_F(Shop, CardOffersAreRolledBoughtAndRefreshedForGems) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Run(Line("press", "Popup_ChestShop/TabCard")));
    const UserData rolled = Stored();
    ASSERT_GE(rolled.shopCardList.size(), 2u);
    ASSERT_TRUE(Run("shot shots/card_shop.png"));
    ASSERT_TRUE(Run(Line("expect", CardRow(0, "Free/ButtonAds"), "active")));
    UserDataManager::instance()->AddGold(1000);
    const int offer = rolled.shopCardList[1].cardNo;
    const TableChestShopInfo* row = TableManager::instance()->ChestShopProductList.Find(offer);
    ASSERT_NE(row, nullptr);
    if (row->PriceType1 == ItemPriceType::gem) UserDataManager::instance()->AddGem(row->Price1);
    const std::string before = PlayerJson(Stored());
    ASSERT_TRUE(Run(Line("press", CardRow(1, "Inventory/Buy/One/ButtonBuy"))));
    EXPECT_NE(PlayerJson(Stored()), before);
    EXPECT_EQ(Stored().shopCardList[1].state, 1);
    EXPECT_FALSE(Popup()->gameObject().activeSelf());  // under the card reveal
    ASSERT_TRUE(Run(Line("until", "Pop_BuyCardItem", "inactive 5")));  // the reveal closes itself
    ASSERT_TRUE(Run(Line("expect", CardRow(1, "Inventory/Already"), "active")));

    // The gem refresh: too few gems keeps the refresh popup, enough rolls anew at once.
    t.clock->Advance(100);
    ASSERT_TRUE(Run(Line("press", "Popup_ChestShop/CardRefreshInfo/ButtonRefresh")));
    ASSERT_TRUE(Run("shot shots/card_refresh.png"));
    const int cost = GameConfig::instance()->GetCardRefershGemAmount();
    const int gems = UserDataManager::instance()->GetGem();
    if (gems >= cost) UserDataManager::instance()->UseGem(gems - cost + 1);
    ASSERT_TRUE(Run(Line("press", "Pop_CardRefresh/ButtonRefresh")));
    EXPECT_EQ(popups->notice()->stringCode(), 10088);
    ASSERT_TRUE(Run(Line("press", "Pop_Notice/OKOnly/OK")));
    UserDataManager::instance()->AddGem(cost);
    ASSERT_TRUE(Run(Line("press", "Pop_CardRefresh/ButtonRefresh")));
    EXPECT_EQ(Stored().shopCardRefreshTime, Now());
    EXPECT_EQ(Stored().shopCardList[1].state, 0);
    EXPECT_FALSE(popups->IsOpen(popups->gameObject().FindChild("Pop_CardRefresh")));
}

TEST_F(Shop, TheTagMatchListHasARowPerTeamSizeInTableOrder) {
    auto* list = popups->gameObject().FindChild("Popup_TagMatchInfo")->GetComponent<UIPopup_TagMatchInfo>();
    const auto& table = TableManager::instance()->TagMatchRewardList;
    ASSERT_EQ(list->rows().size(), table.size());
    size_t i = 0;
    for (const auto& [size, row] : table) {
        EXPECT_EQ(list->rows()[i]->Info().TagMatchType, size);
        const std::string path = "Popup_TagMatchInfo/Rows/Row" + std::to_string(i++);
        EXPECT_EQ(Text(path + "/Gold"), std::to_string(row.RewardGold));
        EXPECT_EQ(Text(path + "/ChestAmount"), "x" + std::to_string(row.RewardChestAmount));
        EXPECT_NE(Text(path + "/Name"), "no data");
    }
    popups->OpenPopup_TagMatchInfo();
    ASSERT_TRUE(Run("frames 1\nshot shots/tag_match_rewards.png"));
    ASSERT_TRUE(Run(Line("press", "Popup_TagMatchInfo/Close")));
    EXPECT_EQ(popups->openCount(), 0);
}

}  // namespace

// Each card offer shows its own card: the fighter, the weapon or the skill it sells, on the
// goods model the shop row takes from the goods list.
TEST_F(Shop, EachCardOfferShowsItsOwnCard) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Popup_ChestShop/TabCard"));
    TableManager* tables = TableManager::instance();
    std::set<std::string> icons;
    for (UIScrollItem_ChestShopItem* row : Popup()->cardRows()) {
        if (!row || !row->gameObject().activeInHierarchy()) continue;
        const TableChestShopInfo& info = row->Info();
        std::string model, icon;
        switch (static_cast<int>(info.ItemType)) {
            case 1: model = "Goods_Card_Character", icon = tables->GetCharacterUI(info.Item); break;
            case 2: model = "Goods_Card_Weapon", icon = tables->GetWeaponUI(info.Item); break;
            case 3: model = "Goods_Card_Skill", icon = tables->GetSkillUI(info.Item); break;
            default: continue;
        }
        eng::GameObject* shown = row->gameObject().FindChild("Goods/" + model + "/Icon");
        ASSERT_NE(shown, nullptr) << info.ProductNo;
        ASSERT_FALSE(icon.empty()) << info.ProductNo;
        EXPECT_EQ(shown->GetComponent<eng::Image>()->sprite(), icon) << info.ProductNo;
        icons.insert(icon);
    }
    EXPECT_GE(icons.size(), 2u);  // the offers differ, and each shows its own
}

// The card tab's titles (character, weapon, skill cards) and counts read alike from card to card
// in every language: one size for the titles, one look for the counts of a video and a bought
// offer, though the words' own sizes differ.
TEST_F(Shop, TheCardRowsTitlesAndCountsHaveOneSizeInEveryLanguage) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Popup_ChestShop/TabCard"));
    // One offer of each kind, for a video and for money.
    std::vector<const TableChestShopInfo*> offers;
    std::set<std::pair<int, bool>> kinds;
    for (const auto& [no, row] : TableManager::instance()->ChestShopProductList) {
        const bool money = row.PriceType1 == ItemPriceType::gem || row.PriceType1 == ItemPriceType::gold;
        if (row.Category == 2 && kinds.insert({static_cast<int>(row.ItemType), money}).second) offers.push_back(&row);
    }
    ASSERT_GE(offers.size(), 4u);
    const auto& rows = Popup()->cardRows();
    ASSERT_GE(rows.size(), offers.size());
    for (int language = 0; language < 15; ++language) {
        SCOPED_TRACE(language);
        UserDataManager::instance()->SetLanguageState(language);
        std::set<int> titles;
        std::set<std::pair<int, float>> counts;
        for (size_t i = 0; i < offers.size(); ++i) {
            rows[i]->InitItem(*offers[i]);
            eng::GameObject& g = rows[i]->gameObject();
            titles.insert(g.FindChild("ItemName")->GetComponent<eng::Text>()->fontSize());
            for (const char* path : {"Free/Amount", "Inventory/Item/Amount"}) {
                eng::GameObject* count = g.FindChild(path);
                if (!count || !count->activeInHierarchy()) continue;
                auto* text = count->GetComponent<eng::Text>();
                counts.insert({text->fontSize(), text->color().r + text->color().g * 2 + text->color().b * 4});
            }
        }
        EXPECT_EQ(titles.size(), 1u);
        EXPECT_EQ(counts.size(), 1u);
    }
}
