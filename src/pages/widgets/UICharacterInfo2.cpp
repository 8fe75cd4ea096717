/*
 * Shows an owned character's card progress and keeps the figures of its next upgrade in public
 * fields. SetInfo reads the saved record, has CardRules work out the gauge from it and the upgrade
 * table, then fills the widgets.
 */
#include "pages/widgets/UICharacterInfo2.h"

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

void UICharacterInfo2::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    CharacterIcon = shell::Bind<eng::Image>(g, "CharacterIcon");
    CurrentFillAmount = shell::Bind<eng::Image>(g, "CurrentFillAmount");
    CardAmount = shell::Bind<eng::Text>(g, "CardAmount");
    StarTurnOnAvailableList = cards::CollectStars(shell::BindObject(g, "StarTurnOn"));
}

void UICharacterInfo2::Awake() {
    BindWidgets();
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

void UICharacterInfo2::SetInfo(int characterNo) {
    BindWidgets();
    const UserCharacterInfo* owned = UserDataManager::instance()->GetCharacterInfo(characterNo);
    // This return comes before the gauge is worked out, so the upgrade fields keep the values of
    // the last owned character.
    if (!owned) {
        gameObject().SetActive(false);
        return;
    }
    // An earlier call for a character not owned may have hidden the widget, so it is shown again.
    gameObject().SetActive(true);
    const TableManager* tables = TableManager::instance();
    const cards::Gauge g = cards::GaugeOf(owned->amount, owned->lv, tables->CharacterUpgradeList.Find(characterNo), " / ");
    cards::SetGauge(CardAmount, CurrentFillAmount, g);
    upgradeNeedAmount = g.need;
    upgradeResAmount = g.price;
    upgradeEnable = g.enough;
    if (CharacterIcon) CharacterIcon->SetSprite(tables->GetCharacterUI(characterNo));
    cards::ShowStars(StarTurnOnAvailableList, owned->lv);
}
