/*
 * Shows one weapon on a card: the number is turned into a picture and a name by the tables, then
 * put on child widgets found once.
 */
#include "pages/widgets/UICardWeapon.h"

#include "data/tables/TableManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

void UICardWeapon::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    Icon = shell::Bind<eng::Image>(gameObject(), "Icon");
    NameText = shell::Bind<eng::Text>(gameObject(), "NameText");
}

void UICardWeapon::Awake() { BindWidgets(); }

void UICardWeapon::SetInfo(int weaponNo) {
    // Whichever of Awake and SetInfo runs first does the binding; the other returns at bound_.
    BindWidgets();
    const TableManager* tables = TableManager::instance();
    if (Icon) Icon->SetSprite(tables->GetWeaponUI(weaponNo));
    cards::SetWord(NameText, tables->GetWeaponName(weaponNo));
}
