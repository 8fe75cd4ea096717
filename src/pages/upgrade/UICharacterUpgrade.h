#pragma once
// The right side of the upgrade view: the weapon part and the skill part for the character being
// upgraded.
#include "core/UIMessage.h"
#include "engine/scene/Component.h"

class UISkillPart;
class UIWeaponUpgradePart;

class UICharacterUpgrade : public eng::Component {
public:
    void Init();
    void SetCurrentCharacter(int characterNo);
    void OnMessage(const UIMessage& message);
    UIWeaponUpgradePart* weapon() const { return WeaponUpgrade; }
    UISkillPart* skill() const { return Skill; }

    void Awake() override { Bind(); }
    void OnEnable() override;

private:
    void Bind();

    UIWeaponUpgradePart* WeaponUpgrade = nullptr;
    UISkillPart* Skill = nullptr;
    bool bound_ = false;
};
