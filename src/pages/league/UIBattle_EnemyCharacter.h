#pragma once
// One opponent of a survival match on the survival page: its name, a live preview model and
// the icons of its character, weapon and skill with their level stars. A group whose number the
// tables do not know stays hidden.
#include <vector>

#include "data/types/SurvivalModeCharacterInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"

class UIBattle_EnemyCharacter : public eng::Component {
public:
    // None: the three groups hidden, the name empty, no model.
    void InitItem(const SurvivalModeCharacterInfo* info);
    void CreateCharacter(int characterNo);
    void SetCharacterInfo(int characterNo, int lv);
    void SetWeaponInfo(int weaponNo, int lv);
    void SetSkillInfo(int skillNo, int lv);
    eng::GameObject* model() const { return createNinja.get(); }

    void Awake() override;
    void OnDisable() override;

private:
    void ShowGroups(bool show);

    eng::WidgetRef<eng::GameObject> CharacterInfo{"CharacterInfo"};
    eng::WidgetRef<eng::GameObject> WeaponInfo{"WeaponInfo"};
    eng::WidgetRef<eng::GameObject> SkillInfo{"SkillInfo"};
    eng::WidgetRef<eng::Image> CharacterIcon{"CharacterInfo/Icon"};
    eng::WidgetRef<eng::GameObject> CharacterStarTurnOn{"CharacterInfo/Stars"};
    eng::WidgetRef<eng::Image> WeaponIcon{"WeaponInfo/Icon"};
    eng::WidgetRef<eng::GameObject> WeaponStarTurnOn{"WeaponInfo/Stars"};
    eng::WidgetRef<eng::Image> SkillIcon{"SkillInfo/Icon"};
    eng::WidgetRef<eng::GameObject> SkillStarTurnOn{"SkillInfo/Stars"};
    eng::WidgetRef<eng::GameObject> characterPos{"CharacterPos"};
    eng::WidgetRef<eng::Image> portrait{"Portrait", eng::WidgetRef<eng::Image>::kOptional};
    eng::WidgetRef<eng::Text> PlayerName{"PlayerName"};
    eng::WeakRef<eng::GameObject> createNinja;
    std::vector<eng::GameObject*> characterStarTurnOnAvailableList;
    std::vector<eng::GameObject*> weaponStarTurnOnAvailableList;
    std::vector<eng::GameObject*> skillStarTurnOnAvailableList;
};
