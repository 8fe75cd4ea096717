/*
 * Shows for one character either the upgrade button with its price or the card gauge, and buys the
 * next level in OnUpgrade. SetInfo reads the saved character and its table row and stores the
 * need, price and enabled state that OnUpgrade later uses, so it must run first. After each
 * purchase attempt SetInfo runs again to bring the widgets back in line with the saved data.
 */
#include "pages/upgrade/UICharacterUpgradeInfo.h"

#include <string>

#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/upgrade/UpgradePurchase.h"
#include "pages/widgets/CardRules.h"

void UICharacterUpgradeInfo::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    UpgradeEnable = shell::BindObject(g, "UpgradeEnable");
    UpgradeDisable = shell::BindObject(g, "UpgradeDisable");
    NeedAmount = shell::Bind<eng::Text>(g, "UpgradeDisable/Amount");
    CurrentGauge = shell::Bind<eng::Image>(g, "UpgradeDisable/Fill");
    UpgradePrice = shell::Bind<eng::Text>(g, "UpgradeEnable/Price");
}

void UICharacterUpgradeInfo::Awake() {
    BindWidgets();
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

void UICharacterUpgradeInfo::SetInfo(int characterNo) {
    BindWidgets();
    selectCharacterNo = characterNo;
    const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(characterNo);
    if (!c) return;
    const cards::Gauge g =
        cards::GaugeOf(c->amount, c->lv, TableManager::instance()->CharacterUpgradeList.Find(characterNo), " / ");
    upgradeEnable = g.enough;
    if (g.enough) {
        upgradeNeedAmount = g.need;
        upgradeResAmount = g.price;
        shell::Show(UpgradeEnable, true);
        shell::Show(UpgradeDisable, false);
        if (UpgradePrice) UpgradePrice->SetText(std::to_string(g.price));
        return;
    }
    // At the top level there is no next step, so need and price keep their earlier values;
    // upgradeEnable, false on this path, stops OnUpgrade from using them.
    if (!g.isMax) {
        upgradeNeedAmount = g.need;
        upgradeResAmount = g.price;
    }
    shell::Show(UpgradeEnable, false);
    shell::Show(UpgradeDisable, true);
    cards::SetGauge(NeedAmount, CurrentGauge, g);
}

void UICharacterUpgradeInfo::OnUpgrade() {
    if (!upgradeEnable) return;
    // Copied because SetInfo rewrites the fields; the lambdas and the later calls keep working
    // with the character and need of this purchase.
    const int characterNo = selectCharacterNo;
    const int need = upgradeNeedAmount;
    UserDataManager* data = UserDataManager::instance();
    const bool done = upgrade::Buy(
        upgradeResAmount, false, [characterNo] { return upgrade::CanRaiseCharacter(characterNo); },
        [data, characterNo, need] { return data->UpgradeCharacterLv(characterNo, need); });
    if (!done) {
        SetInfo(characterNo);  // the saved data may have moved since the widget was drawn
        return;
    }
    // Redrawn before the message goes out, so listeners that read this widget's public fields find
    // the values as they stand after the purchase.
    SetInfo(characterNo);
    UIMessage m;
    m.messageID = UIMessageDefine::UpgradeCharacterComplete;
    UIMessageProcess::instance()->ProcessMessage(m);
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->OpenPopup_Upgrade(1, characterNo);
    upgrade::CountUpgrade();
    data->CheckBattleModeCharacterChange(characterNo);
}
