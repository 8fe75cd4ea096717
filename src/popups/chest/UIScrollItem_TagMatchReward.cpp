/*
 * Fills one reward row from its table entry, keeping a copy that Info() hands out; a text widget
 * that was not found is skipped.
 */
#include "popups/chest/UIScrollItem_TagMatchReward.h"

#include <string>

#include "core/LocalizeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/WidgetBind.h"

void UIScrollItem_TagMatchReward::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    rewardName = shell::Bind<eng::Text>(self, "Name");
    Goods = shell::BindObject(self, "Goods");
    rewardChestAmount = shell::Bind<eng::Text>(self, "ChestAmount");
    rewardGold = shell::Bind<eng::Text>(self, "Gold");
}

void UIScrollItem_TagMatchReward::Awake() { BindWidgets(); }

void UIScrollItem_TagMatchReward::InitItem(const TableTagMatchRewardInfo& row) {
    // Binds here as well as in Awake, so a row can be filled whichever of the two comes first;
    // bound_ makes the second call do nothing.
    BindWidgets();
    info = row;
    UIGoodsList::instance()->SetGoodsItem(Goods, info.Goods);
    if (rewardName) LocalizeManager::instance()->SetWordText(*rewardName, info.Name);
    if (rewardChestAmount) rewardChestAmount->SetText("x" + std::to_string(info.RewardChestAmount));
    if (rewardGold) rewardGold->SetText(std::to_string(info.RewardGold));
}
