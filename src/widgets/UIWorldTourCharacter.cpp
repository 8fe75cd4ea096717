#include "widgets/UIWorldTourCharacter.h"

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "widgets/UIFind.h"

void UIWorldTourCharacter::Awake() {
    eng::BindWidgets(gameObject(), characterIcon, characterLv, weaponGroup, weaponIcon, weaponLv, skillGroup, skillIcon,
                     skillLv);
    characterStars = UIFind::Children(characterLv);
    weaponStars = UIFind::Children(weaponLv);
    skillStars = UIFind::Children(skillLv);
}

void UIWorldTourCharacter::SetInfo(int characterNo, int characterLv, int weaponLv, int skillNo, int skillLv) {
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
