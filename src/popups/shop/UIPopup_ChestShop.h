#pragma once
// The chest and card shop: a chest tab with one row per chest of the shop table and a card tab
// with the current card offers, re-rolled every configured period or at once for gems through
// the refresh popup. The rows are built once (InitList); each time the popup becomes active the
// chest rows look at the saved state again and the card offers are rolled when due.
#include <vector>

#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"
#include "flow/shell/UIPopup.h"
#include "popups/EconomyPorts.h"

class UIScrollItem_ChestShopItem;
namespace eng {
class GameObject;
class Image;
class Text;
}

class UIPopup_ChestShop : public UIPopup {
public:
    static constexpr int kRefreshWord = 428;

    void InitList();
    void OnChest();
    void OnCard();
    void ClosePopup() override;
    void SetCardList(bool refreshForce);
    void StartWait(int waitTime);
    void OnRefershCard();
    void SetPorts(const EconomyPorts& ports);

    // Read by tests.
    const std::vector<UIScrollItem_ChestShopItem*>& chestRows() const { return itemList; }
    const std::vector<UIScrollItem_ChestShopItem*>& cardRows() const { return itemList2; }

    // {"row": template, "rowStep": x, "defaultTabColor": [r,g,b,a], "selectTabColor": [r,g,b,a]}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindWidgets();
    UIScrollItem_ChestShopItem* MakeRow(eng::GameObject* parent, int index);
    eng::Task Countdown(float seconds);

    eng::GameObject* chestList = nullptr;
    eng::GameObject* cardList = nullptr;
    eng::Image* chestTab = nullptr;
    eng::Image* cardTab = nullptr;
    eng::GameObject* contentsParent = nullptr;
    eng::GameObject* contentsParent2 = nullptr;
    eng::GameObject* cardRefreshInfo = nullptr;
    eng::Text* cardRefreshRemainTime = nullptr;
    eng::Color defaultTabColor{0.3f, 0.34f, 0.45f, 1};
    eng::Color selectTabColor{0.2f, 0.5f, 0.85f, 1};
    std::vector<UIScrollItem_ChestShopItem*> itemList;
    std::vector<UIScrollItem_ChestShopItem*> itemList2;
    eng::Coroutine cardWait_;
    std::string rowTemplate_ = "ui/popups/shop/ChestShopRow";
    float rowStep_ = 170;
    EconomyPorts ports_;
    bool built_ = false;
    bool bound_ = false;
};
