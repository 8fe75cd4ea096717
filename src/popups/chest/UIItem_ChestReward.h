#pragma once
// One slot of the chest pick: a reward tile, a mark while it can be picked and one once it is
// picked. The pick's slots carry the reward tile (card, owner's stars, card gauge, "new" mark),
// whose gauge counts the picked cards in; the roulette's small tiles show picture, name and
// amount. Picking grants the reward through the saved-data manager, which stores it at once,
// before any mark or count changes on screen; a small tile's picked mark then shows the cards
// now held against the next level's need ("7/10", "7/MAX"), and either shows the gold or gems
// added.
#include "data/tables/FindChestInfo.h"
#include "engine/scene/Component.h"

class IEconomyFlow;
class UIGoldGem;
class UIRoulettItem;
namespace eng {
class GameObject;
class Image;
class Text;
}

class UIItem_ChestReward : public eng::Component {
public:
    void SetInfo(int index, const FindChestInfo& info);
    // Grants the reward once (a second call does nothing) and shows it picked. The flow hears of
    // a new character; the currency display of gold and gems.
    void Select(IEconomyFlow* flow, UIGoldGem* currency);
    void ShowSelect(bool enable);
    // The slot's button: asks for the pick while the slot can be picked.
    void OnSelect();

    int itemIndex() const { return itemIndex_; }
    const FindChestInfo& ItemInfo() const { return info_; }
    bool selectable() const;
    bool picked() const { return picked_; }

    void Awake() override;

private:
    void BindWidgets();
    void ShowHeld();
    int HeldCards() const;  // of the card on show, before or after the grant

    UIRoulettItem* roullettItem = nullptr;  // the reward tile, when the slot has one
    eng::GameObject* Goods = nullptr;      // holder of a gold or gem picture
    eng::Image* Icon = nullptr;            // a card's picture
    eng::Text* Name = nullptr;
    eng::Text* Amount = nullptr;
    eng::GameObject* selectEnable = nullptr;
    eng::GameObject* selectComplete = nullptr;
    eng::Text* Held = nullptr;             // on the picked mark
    FindChestInfo info_;
    int itemIndex_ = 0;
    bool picked_ = false;
    bool bound_ = false;
};
