/*
 * Draws a character's weapon with its stars and card gauge, and raises its level.
 * SetCurrentCharacter only stores the number; SetInfo then reads the user data and tables and
 * stores the need, the price and whether the cards suffice, and a later press works from those
 * stored values. A press goes through the shared purchase step, while Upgrade raises the level
 * directly with no gold involved. Either way, a success ends in the same follow-up: redraw, popup,
 * counts and a mission message.
 */
#include "pages/upgrade/UIWeaponUpgradePart.h"

#include <string>

#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/types/AchieveType.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/upgrade/UpgradePurchase.h"
#include "pages/widgets/CardRules.h"

void UIWeaponUpgradePart::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    WeaponName = shell::Bind<eng::Text>(g, "WeaponName");
    WeaponAvailable = shell::BindObject(g, "WeaponAvailable");
    WeaponUnable = shell::BindObject(g, "WeaponUnable");
    // The available and unable panels use the same child names, so these widgets are looked up by
    // path to tell them apart.
    WeaponIcon1 = shell::Bind<eng::Image>(g, "WeaponAvailable/WeaponIcon");
    WeaponIcon2 = shell::Bind<eng::Image>(g, "WeaponUnable/WeaponIcon");
    StarTurnOnAvailable = shell::BindObject(g, "WeaponAvailable/Stars");
    StarTurnOnUnable = shell::BindObject(g, "WeaponUnable/Stars");
    UpgradePrice = shell::Bind<eng::Text>(g, "WeaponAvailable/Upgrade/Price");
    CurrentFillAmount = shell::Bind<eng::Image>(g, "WeaponUnable/Gauge/Fill");
    CurrentCount = shell::Bind<eng::Text>(g, "WeaponUnable/Gauge/Amount");
}

void UIWeaponUpgradePart::Awake() {
    BindWidgets();
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

void UIWeaponUpgradePart::Init() {
    BindWidgets();
    // Until this has run the star lists are empty and SetInfo changes no stars.
    StarTurnOnAvailableList = cards::CollectStars(StarTurnOnAvailable);
    StarTurnOnUnableList = cards::CollectStars(StarTurnOnUnable);
}

void UIWeaponUpgradePart::SetInfo() {
    BindWidgets();
    const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(selectCharacterNo);
    const TableManager* tables = TableManager::instance();
    const TableCharacterInfo* row = tables->GetCharacterInfo(selectCharacterNo);
    // Without a saved character or its table row, the widgets and the stored amounts keep their
    // earlier values.
    if (!c || !row) return;
    const auto* list = tables->WeaponList.Find(row->WeaponNo);
    const bool hasFirst = list && !list->empty();
    cards::SetWord(WeaponName, hasFirst ? tables->GetLanguageWord(list->front().Name, tables->DisplayLanguage()) : nullptr);
    const cards::Gauge g = cards::GaugeOf(c->weaponAmount, c->weaponLv, list, "/");
    upgradeEnable = g.enough;
    // At the top level the need and price are not overwritten; upgradeEnable is false by then, so
    // OnUpgrade returns before it would use them.
    if (!g.isMax) {
        upgradeNeedAmount = g.need;
        upgradeResAmount = g.price;
    }
    shell::Show(WeaponAvailable, g.enough);
    shell::Show(WeaponUnable, !g.enough);
    // Remembers which price the button shows, for OnUpgrade to compare against at the press.
    shownFree_ = g.enough && FreeUpgrade();
    if (g.enough) {
        // The lost-match tutorial's upgrade is free, and says so.
        if (UpgradePrice) UpgradePrice->SetText(std::to_string(shownFree_ ? 0 : g.price));
    } else {
        cards::SetGauge(CurrentCount, CurrentFillAmount, g);
    }
    const std::string icon = hasFirst ? list->front().UI : std::string();
    if (WeaponIcon1) WeaponIcon1->SetSprite(icon);
    if (WeaponIcon2) WeaponIcon2->SetSprite(icon);
    // Both rows are set although one panel is hidden, so either is right whenever it is shown.
    cards::ShowStars(StarTurnOnAvailableList, c->weaponLv);
    cards::ShowStars(StarTurnOnUnableList, c->weaponLv);
}

void UIWeaponUpgradePart::OnUpgrade() {
    if (!upgradeEnable) return;
    const int characterNo = selectCharacterNo;
    const bool free = FreeUpgrade();
    // The price taken is the one on the button: when the tutorial's gift came or went since the
    // button was drawn, it is drawn again and nothing is bought by this press.
    if (free != shownFree_) {
        SetInfo();
        return;
    }
    // The cards are checked again against the user data here, since upgradeEnable dates from the
    // last SetInfo.
    const bool done = upgrade::Buy(
        upgradeResAmount, free, [characterNo] { return upgrade::CanRaiseWeapon(characterNo); },
        [this] { return UserDataManager::instance()->UpgradeWeaponLv(selectCharacterNo, upgradeNeedAmount); });
    if (done) Upgraded();
    else SetInfo();
}

bool UIWeaponUpgradePart::FreeUpgrade() {
    // Both conditions must hold: in that tutorial state a record of 1 makes the level free, and a
    // record of 2 brings the price back.
    return GameManager::instance()->IsTutorialGameFailState() &&
           UserDataManager::instance()->GetAchieveRecord(AchieveType::WeaponLv) <= 1;
}

void UIWeaponUpgradePart::Upgrade() {
    if (UserDataManager::instance()->UpgradeWeaponLv(selectCharacterNo, upgradeNeedAmount)) Upgraded();
}

void UIWeaponUpgradePart::Upgraded() {
    UserDataManager* data = UserDataManager::instance();
    // The redraw also stores the need and price of the following level, so the next press does not
    // reuse the amounts just spent.
    SetInfo();
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->OpenPopup_Upgrade(2, selectCharacterNo);
    upgrade::CountUpgrade();
    UIMessage m;
    m.messageID = UIMessageDefine::UpdateMissionNotify;
    UIMessageProcess::instance()->ProcessMessage(m);
    data->CheckBattleModeCharacterChange(selectCharacterNo);
}
