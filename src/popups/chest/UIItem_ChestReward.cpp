/*
 * Fills one reward slot, reports a press on it and, when told to, grants the reward and shows the
 * result. SetInfo comes first and resets the slot; OnSelect then only sends a message with the
 * slot's index, and the grant happens when Select is called. The slot draws either through a
 * UIRoulettItem child or through its own small widgets, and the null pointers of the set not in
 * use steer the later code. Card counts are read from the saved data, not kept here.
 */
#include "popups/chest/UIItem_ChestReward.h"

#include <string>
#include <vector>

#include "core/LocalizeManager.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/tables/UpgradeAmounts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/WidgetBind.h"
#include "popups/EconomyPorts.h"
#include "popups/cards/UIRoulettItem.h"
#include "popups/chest/RewardWords.h"

void UIItem_ChestReward::BindWidgets() {
    // Both Awake and SetInfo bind, so a slot can be filled before it wakes; the flag makes the
    // second call a no-op.
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    selectEnable = shell::BindObject(self, "SelectEnable");
    selectComplete = shell::BindObject(self, "SelectComplete");
    Held = shell::Bind<eng::Text>(self, "SelectComplete/Held");
    if (eng::GameObject* tile = self.FindChild("Tile")) roullettItem = tile->GetComponent<UIRoulettItem>();
    // With a full reward tile present the small widgets stay null, and SetInfo hands the drawing
    // over to that tile.
    if (roullettItem) return;
    Goods = shell::BindObject(self, "Tile/Goods");
    Icon = shell::Bind<eng::Image>(self, "Tile/Icon");
    Name = shell::Bind<eng::Text>(self, "Tile/Name");
    Amount = shell::Bind<eng::Text>(self, "Tile/Amount");
}

void UIItem_ChestReward::Awake() {
    BindWidgets();
    BindMessage("OnSelect", [this] { OnSelect(); });
}

void UIItem_ChestReward::SetInfo(int index, const FindChestInfo& info) {
    BindWidgets();
    itemIndex_ = index;
    info_ = info;
    // Clearing the flag makes a reused slot grantable again. The marks are reset before the kind
    // is checked, so this also holds for an unknown kind.
    picked_ = false;
    shell::Show(selectComplete, false);
    shell::Show(selectEnable, true);
    const RewardLook look = RewardWords::Look(info);
    if (!look.known) return;  // an unknown kind leaves the tile as it was
    if (roullettItem) {
        const int kind = static_cast<int>(info.ItemType);
        if (look.goods) roullettItem->SetInfoGoldGem(kind, info.Amount, info.goods);
        else roullettItem->SetInfoCharacter(kind, info.Item, info.Amount, true);
        return;
    }
    const bool goldGem = look.goods;
    if (Goods) {
        shell::Show(Goods, goldGem);
        if (goldGem) UIGoodsList::instance()->SetGoodsItem(Goods, info.goods);
    }
    if (Icon) {
        // Goods and Icon share the tile, so each is switched on every fill; otherwise a slot that
        // showed gold would keep its model behind a later card.
        shell::Show(&Icon->gameObject(), !goldGem);
        if (!goldGem) Icon->SetSprite(look.icon);
    }
    if (Name) RewardWords::SetName(*Name, info);
    if (Amount) Amount->SetText("x" + std::to_string(info.Amount));
}

// The mark's active state is the only record of whether the slot can be picked, so ShowSelect also
// opens and shuts the button. A slot without the mark can't be picked.
bool UIItem_ChestReward::selectable() const { return selectEnable && selectEnable->activeSelf(); }

void UIItem_ChestReward::OnSelect() {
    if (!selectable()) return;
    UIMessage m;
    m.messageID = UIMessageDefine::SelectChestItem;
    m.param1 = itemIndex_;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void UIItem_ChestReward::Select(IEconomyFlow* flow, UIGoldGem* currency) {
    if (picked_) return;
    // Set ahead of the grant, so a repeated call returns above and can't add the reward twice.
    picked_ = true;
    UserDataManager* data = UserDataManager::instance();
    // Must be read before the grant, since HeldCards looks at the saved data; afterwards the gauge
    // would start from a count that already holds the new cards.
    const int before = HeldCards();
    // The grant first: each operation stores the record, so the reward is kept whatever
    // happens to the screen afterwards.
    switch (info_.ItemType) {
        case GameItemType::character:
        case GameItemType::newCharacter:
            if (data->AddCharacterAmount(info_.Item, info_.Amount) && flow) flow->CheckUnlockBattleModeNew();
            break;
        case GameItemType::weapon:
            data->AddWeaponAmount(info_.Item, info_.Amount);
            break;
        case GameItemType::skill:
            data->AddSkillAmount(info_.Item, info_.Amount);
            break;
        case GameItemType::gem:
            data->AddGem(info_.Amount);
            if (currency) currency->RefreshGem(info_.Amount);
            break;
        case GameItemType::gold:
            data->AddGold(info_.Amount);
            if (currency) currency->RefreshGold(info_.Amount);
            break;
        default: break;
    }
    shell::Show(selectEnable, false);
    shell::Show(selectComplete, true);
    // Runs after the grant so that the label shows the new count: 4 held and 3 gained read as 7.
    ShowHeld();
    // The tile's gauge counts the new cards in from what was held before.
    if (roullettItem && !RewardWords::Look(info_).goods) roullettItem->AccuireCard(before, info_.Amount);
}

namespace {

// The level and the cards held of the card a reward tile shows (zero for anything else).
struct Holding {
    int lv = 0, held = 0;
};

// Weapon cards are stored in the character's record, so a weapon is looked up by character index
// too. A card with no record yet counts as level 0 with 0 held.
Holding HoldingOf(const FindChestInfo& info) {
    UserDataManager* data = UserDataManager::instance();
    switch (info.ItemType) {
        case GameItemType::character:
        case GameItemType::newCharacter:
            if (const UserCharacterInfo* c = data->GetCharacterInfo(info.Item)) return {c->lv, c->amount};
            return {};
        case GameItemType::weapon:
            if (const UserCharacterInfo* c = data->GetCharacterInfo(info.Item)) return {c->weaponLv, c->weaponAmount};
            return {};
        case GameItemType::skill:
            if (const UserSkillInfo* s = data->GetSkillInfo(info.Item)) return {s->lv, s->amount};
            return {};
        default: return {};
    }
}

}  // namespace

int UIItem_ChestReward::HeldCards() const { return HoldingOf(info_).held; }

void UIItem_ChestReward::ShowHeld() {
    if (!Held) return;
    if (roullettItem && !RewardWords::Look(info_).goods) {
        Held->SetText("");  // the tile's gauge shows the cards held
        return;
    }
    std::vector<int> rows;
    switch (info_.ItemType) {
        case GameItemType::character:
        case GameItemType::newCharacter: rows = UpgradeAmounts::Character(info_.Item); break;
        case GameItemType::weapon: rows = UpgradeAmounts::Weapon(info_.Item); break;
        case GameItemType::skill: rows = UpgradeAmounts::Skill(info_.Item); break;
        case GameItemType::gem:
        case GameItemType::gold: Held->SetText("+" + std::to_string(info_.Amount)); return;
        default: Held->SetText(""); return;
    }
    const auto [lv, held] = HoldingOf(info_);
    // The level indexes the row with the need for the next level. With rows 5, 10, 20 and 7 held,
    // level 1 gives "7/10" and level 3 gives "7/MAX". Empty rows also read as MAX, and the test
    // keeps rows[lv] within bounds.
    const bool top = lv < 0 || lv >= static_cast<int>(rows.size());
    Held->SetText(std::to_string(held) + "/" + (top ? std::string("MAX") : std::to_string(rows[lv])));
}

void UIItem_ChestReward::ShowSelect(bool enable) {
    // A picked slot ignores highlight changes, so it stays unpickable until SetInfo refills it.
    if (picked_) return;
    shell::Show(selectEnable, enable);
}
