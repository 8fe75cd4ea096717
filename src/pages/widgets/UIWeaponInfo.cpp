/*
 * Shows the card progress of the weapon that belongs to an owned character. SetInfo joins two
 * sources: the character's table row names the weapon, and the player's record of that character
 * holds the weapon's level and card count. The upgrade figures stay in public fields.
 */
#include "pages/widgets/UIWeaponInfo.h"

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

void UIWeaponInfo::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    weaponIcon = shell::Bind<eng::Image>(g, "weaponIcon");
    currentFillAmount = shell::Bind<eng::Image>(g, "currentFillAmount");
    cardAmount = shell::Bind<eng::Text>(g, "cardAmount");
    // The child is "starTurnOn" with a small s, unlike in the character and skill widgets.
    StarTurnOnAvailableList = cards::CollectStars(shell::BindObject(g, "starTurnOn"));
}

void UIWeaponInfo::Awake() {
    BindWidgets();
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

void UIWeaponInfo::SetInfo(int characterNo) {
    BindWidgets();
    const UserCharacterInfo* owned = UserDataManager::instance()->GetCharacterInfo(characterNo);
    const TableManager* tables = TableManager::instance();
    const TableCharacterInfo* row = tables->GetCharacterInfo(characterNo);
    // The row is needed as well as the record, because WeaponNo is read from it below. Hiding
    // leaves the upgrade fields as they were.
    if (!owned || !row) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const auto* list = tables->WeaponList.Find(row->WeaponNo);
    if (weaponIcon) weaponIcon->SetSprite(list && !list->empty() ? list->front().UI : std::string());
    // These are the weapon's own count and level, not the character's amount and lv, which sit in
    // the same record.
    const cards::Gauge g = cards::GaugeOf(owned->weaponAmount, owned->weaponLv, list, "/");
    cards::SetGauge(cardAmount, currentFillAmount, g);
    upgradeNeedAmount = g.need;
    upgradeResAmount = g.price;
    upgradeEnable = g.enough;
    cards::ShowStars(StarTurnOnAvailableList, owned->weaponLv);
}
