#pragma once
// One row of the chest and card shop. A chest row sells its chest in two quantities, opens the
// chests held, or (the free row) gives one chest when its timer has run out or, once a period,
// at once for a rewarded video. A card row sells one card offer for gold or gems; card row 0 is
// the free card, taken for a video.
//
// A buy only knows gold and gem prices: a row priced any other way sells nothing through its
// buy buttons. The free chest's next period starts with the opening itself: its time is stored
// by the same save as the opening, so a kill before the picks never makes it due again.
#include <functional>
#include <string>

#include "data/tables/TableChestShopInfo.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"
#include "popups/EconomyLinks.h"
#include "popups/VideoRequest.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

class UIScrollItem_ChestShopItem : public eng::Component {
public:
    static constexpr int kCardWord = 420;
    static constexpr int kNoNetworkWord = 430;
    static constexpr int kTooLittleGoldWord = 10087;
    static constexpr int kTooFewGemsWord = 10088;
    static constexpr float kDueDelay = 0.1f;

    UIScrollItem_ChestShopItem() : links_("UIScrollItem_ChestShopItem") {}

    void InitItem(const TableChestShopInfo& info);
    void RefreshItem();
    void RefreshChestInfo(int remainCount);
    void SetFreeItem();
    void StartWait(int waitTime);
    void OpenChest();
    void OpenCard();
    void GetItem();
    int GetProductNo() const { return info.ProductNo; }
    const TableChestShopInfo& Info() const { return info; }
    void SetPorts(const EconomyPorts& ports) { links_.Set(ports); }
    // The shop popup the row belongs to (closed while a chest is picked).
    void SetShop(eng::Component* shop) { shop_ = shop; }

    // Controls.
    void OnOpenFreeChest();
    void OnOpenFreeChestAds();
    void OnOpenChest();
    void OnBuyChest(int type);
    void OnBuyCard();

    // Read by tests.
    bool showAdsFlag() const { return video_.busy(); }

    // {"gemIcon": sprite, "goldIcon": sprite}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnDisable() override;

private:
    void BindWidgets();
    void ShowOwned(int count);
    void ShowBuyTwo();
    void SetName();
    int ItemWord() const;
    void SetPrice(eng::Text* price, eng::Image* icon, ItemPriceType kind, int amount);
    // Pays a gold or gem price; false (a notice shown, or an unknown kind) buys nothing.
    bool Pay(ItemPriceType kind, int price);
    void OnVideoAnswer(int result, bool chestRow);
    void TakeRow();
    static std::string TimeText(float seconds);
    eng::Task Countdown(float seconds);

    eng::GameObject* Goods = nullptr;
    eng::Text* ItemName = nullptr;
    eng::GameObject* freeItem = nullptr;
    eng::Text* freeTimeRemain = nullptr;
    eng::Text* freeChest = nullptr;
    eng::Text* freeItemAmount = nullptr;
    eng::GameObject* freebuttonEnable = nullptr;
    eng::GameObject* freebuttonEnableAds = nullptr;
    eng::GameObject* freebuttonDisable = nullptr;
    eng::GameObject* freebuttonAlready = nullptr;
    eng::GameObject* inventory = nullptr;
    eng::GameObject* inventoryItem = nullptr;
    eng::GameObject* inventoryBuy = nullptr;
    eng::GameObject* inventoryBuyOne = nullptr;
    eng::GameObject* inventoryOpenEnable = nullptr;
    eng::Text* inventoryBuyPrice = nullptr;
    eng::Image* inventoryBuyPriceIcon = nullptr;
    eng::GameObject* inventoryBuyTwo = nullptr;
    eng::Text* inventoryAmount = nullptr;
    eng::Text* inventoryType = nullptr;
    eng::Text* inventoryBuyAmount01 = nullptr;
    eng::Text* inventoryBuyPrice01 = nullptr;
    eng::Image* inventoryBuyPriceIcon01 = nullptr;
    eng::Text* inventoryBuyAmount02 = nullptr;
    eng::Text* inventoryBuyPrice02 = nullptr;
    eng::Image* inventoryBuyPriceIcon02 = nullptr;
    eng::GameObject* inventoryOpenAlready = nullptr;

    TableChestShopInfo info;
    bool enableOpenChest = false;
    eng::GameObject* createGoods = nullptr;
    eng::Coroutine waitTimer;
    std::string gemIcon_ = "Goods_Gem", goldIcon_ = "Goods_Gold";
    EconomyLinks links_;
    VideoRequest video_;
    eng::Component* shop_ = nullptr;
    bool bound_ = false;
};
