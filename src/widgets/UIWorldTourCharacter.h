#pragma once
// A character summary card: the character icon with its stars, the weapon group (icon and
// stars) and the skill group (icon and stars, hidden without a skill). The battle's ready popup
// and the pages both show it, so it sits below both.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetRef.h"

class UIWorldTourCharacter : public eng::Component {
public:
    // Shows the card filled for that fighter.
    void SetInfo(int characterNo, int characterLv, int weaponLv, int skillNo, int skillLv);
    // The character's picture alone: no stars, no weapon, no skill.
    void SetEmpty(int characterNo);
    // The picture in its normal look, or grey.
    void SetCharacterUIEnable(bool enable);

    void Awake() override;

private:
    void Bind();
    bool bound_ = false;
    eng::WidgetRef<eng::Image> characterIcon{"CharacterIcon"};
    eng::WidgetRef<eng::GameObject> characterLv{"CharacterLv"};
    eng::WidgetRef<eng::GameObject> weaponGroup{"Weapon"};
    eng::WidgetRef<eng::Image> weaponIcon{"Weapon/WeaponIcon"};
    eng::WidgetRef<eng::GameObject> weaponLv{"Weapon/WeaponLv"};
    eng::WidgetRef<eng::GameObject> skillGroup{"Skill"};
    eng::WidgetRef<eng::Image> skillIcon{"Skill/SkillIcon"};
    eng::WidgetRef<eng::GameObject> skillLv{"Skill/SkillLv"};
    std::vector<eng::GameObject*> characterStars, weaponStars, skillStars;
};
