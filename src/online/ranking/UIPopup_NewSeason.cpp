/*
 * Shows the result of a finished league season from the league front's data for one mode. Open
 * copies the reward into rewardInfo, and OnOK later reads that copy to play the gain before
 * closing, so Open has to come first.
 */
#include "online/ranking/UIPopup_NewSeason.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/WidgetBind.h"
#include "online/league/BattleModeComs.h"
#include "online/ranking/RankingPorts.h"
#include "online/ranking/UIScrollItem_RankBattleModeItem.h"

namespace {

// Values of rewardType that are told apart here. With another value the icon is hidden and OnOK
// plays no gain.
constexpr int kGem = 11;
constexpr int kGold = 12;

}  // namespace

void UIPopup_NewSeason::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    TxtRank = shell::Bind<eng::Text>(gameObject(), "TxtRank");
    Amount = shell::Bind<eng::Text>(gameObject(), "Reward/Amount");
    Icon = shell::Bind<eng::Image>(gameObject(), "Reward/Icon");
    for (size_t i = 0; i < top3Info.size(); ++i)
        top3Info[i] = shell::Bind<UIScrollItem_RankBattleModeItem>(gameObject(), "Top3/Row" + std::to_string(i + 1));
}

void UIPopup_NewSeason::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnOK", [this] { OnOK(); });
}

void UIPopup_NewSeason::Open(GameMode mode) {
    BindWidgets();
    BattleModeComs* league = RankingPorts::League();
    const BattleModeData* d = league ? league->GetData(mode) : nullptr;
    // Without league data the reward falls back to a default one, so nothing from an earlier
    // opening stays behind.
    rewardInfo = d ? d->rewardInfo : BattleModeSeasonRewardInfo{};
    if (TxtRank) TxtRank->SetText(rewardInfo.rank > 0 ? std::to_string(rewardInfo.rank) : "-");
    if (Amount) Amount->SetText(rewardInfo.rewardAmount > 0 ? std::to_string(rewardInfo.rewardAmount) : "");
    if (Icon) {
        Icon->SetSprite(rewardInfo.rewardType == kGold ? "Goods_Gold" : "Goods_Gem");
        Icon->gameObject().SetActive(rewardInfo.rewardType == kGold || rewardInfo.rewardType == kGem);
    }
    for (size_t i = 0; i < top3Info.size(); ++i) {
        if (!top3Info[i]) continue;
        // Rows beyond the received top list are hidden: with two users in it, Top3/Row3 goes
        // inactive.
        const bool has = d && i < d->top3UserList.size();
        top3Info[i]->gameObject().SetActive(has);
        if (has) top3Info[i]->UpdateContent(d->top3UserList[i]);
    }
}

void UIPopup_NewSeason::OnOK() {
    // The amount goes to the currency display only; the popup closes whether or not there is a
    // reward or a display.
    if (rewardInfo.rewardAmount > 0)
        if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) {
            if (rewardInfo.rewardType == kGem) gold->RefreshGem(rewardInfo.rewardAmount);
            else if (rewardInfo.rewardType == kGold) gold->RefreshGold(rewardInfo.rewardAmount);
        }
    OnClosePopup();
}
