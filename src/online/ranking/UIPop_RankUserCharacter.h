#pragma once
// One team member in the league detail box: the character, weapon and skill pictures, each with
// its row of level stars (level 1 lights none, level n lights n - 1). A group whose item the
// tables do not know is hidden.
#include <vector>

#include "data/save/UserBattleModeCharacterInfo.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
}

class UIPop_RankUserCharacter : public eng::Component {
public:
    void SetInfo(const UserBattleModeCharacterInfo& member);
    void SetCharacterInfo(int characterNo, int lv);
    void SetWeaponInfo(int characterNo, int lv);
    void SetSkillInfo(int skillNo, int lv);

    void Awake() override { BindWidgets(); }

private:
    void BindWidgets();
    static void SetStars(const std::vector<eng::GameObject*>& stars, int lv);

    eng::GameObject* CharacterInfo = nullptr;
    eng::GameObject* WeaponInfo = nullptr;
    eng::GameObject* SkillInfo = nullptr;
    eng::Image* CharacterIcon = nullptr;
    eng::Image* WeaponIcon = nullptr;
    eng::Image* SkillIcon = nullptr;
    std::vector<eng::GameObject*> characterStarTurnOnAvailableList;
    std::vector<eng::GameObject*> weaponStarTurnOnAvailableList;
    std::vector<eng::GameObject*> skillStarTurnOnAvailableList;
    bool bound_ = false;
};
