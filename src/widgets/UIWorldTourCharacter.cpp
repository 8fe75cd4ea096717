/*
 * Fills the card from the table manager's sprite names and the levels it is given. The filling
 * methods call Bind first, and the flag makes the later call from Awake do nothing.
 */
#include "widgets/UIWorldTourCharacter.h"

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "widgets/UIFind.h"

void UIWorldTourCharacter::Awake() { Bind(); }

// Bound at the first use too: a card in a list item made hidden is filled before it wakes.
void UIWorldTourCharacter::Bind() {
    if (bound_) return;
    bound_ = true;
    eng::BindWidgets(gameObject(), characterIcon, characterLv, weaponGroup, weaponIcon, weaponLv, skillGroup, skillIcon,
                     skillLv);
    // The star rows are read from the references just bound, so this has to follow BindWidgets.
    characterStars = UIFind::Children(characterLv);
    weaponStars = UIFind::Children(weaponLv);
    skillStars = UIFind::Children(skillLv);
}

// The level parameters hide the widget references of the same names, so in this body characterLv,
// weaponLv and skillLv are numbers.
void UIWorldTourCharacter::SetInfo(int characterNo, int characterLv, int weaponLv, int skillNo, int skillLv) {
    Bind();
    gameObject().SetActive(true);
    TableManager* tables = TableManager::instance();
    UIFind::SetSprite(characterIcon, tables->GetCharacterUI(characterNo));
    UIFind::SetStars(characterStars, characterLv);
    UIFind::Show(weaponGroup, true);
    UIFind::SetSprite(weaponIcon, tables->GetWeaponUI(characterNo));
    UIFind::SetStars(weaponStars, weaponLv);
    UIFind::Show(skillGroup, skillNo > 0);
    if (skillNo <= 0) return;
    UIFind::SetSprite(skillIcon, tables->GetSkillUI(skillNo));
    UIFind::SetStars(skillStars, skillLv);
}

void UIWorldTourCharacter::SetEmpty(int characterNo) {
    // Level 0 lights no star. SetInfo shows the weapon group, so it can only be hidden afterwards.
    SetInfo(characterNo, 0, 0, 0, 0);
    UIFind::Show(weaponGroup, false);
}

void UIWorldTourCharacter::SetCharacterUIEnable(bool enable) {
    Bind();
    if (eng::Image* icon = characterIcon.get()) icon->SetMaterial(enable ? eng::UiMaterial::Default : eng::UiMaterial::Grey);
}
