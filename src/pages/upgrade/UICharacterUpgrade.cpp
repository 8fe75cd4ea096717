/*
 * Passes the upgrade view's calls on to its weapon and skill parts, skipping a part that was not
 * bound. Init and SetCurrentCharacter bind first, so both can run before Awake.
 */
#include "pages/upgrade/UICharacterUpgrade.h"

#include "engine/scene/GameObject.h"
#include "flow/shell/WidgetBind.h"
#include "pages/upgrade/UISkillPart.h"
#include "pages/upgrade/UIWeaponUpgradePart.h"

void UICharacterUpgrade::Bind() {
    if (bound_) return;
    bound_ = true;
    WeaponUpgrade = shell::Bind<UIWeaponUpgradePart>(gameObject(), "WeaponUpgrade");
    Skill = shell::Bind<UISkillPart>(gameObject(), "Skill");
}

void UICharacterUpgrade::OnEnable() {
    if (WeaponUpgrade) WeaponUpgrade->gameObject().SetActive(true);
    if (Skill) Skill->gameObject().SetActive(true);
}

void UICharacterUpgrade::Init() {
    Bind();
    if (WeaponUpgrade) WeaponUpgrade->Init();
    if (Skill) Skill->Init();
}

void UICharacterUpgrade::SetCurrentCharacter(int characterNo) {
    Bind();
    if (WeaponUpgrade) WeaponUpgrade->SetCurrentCharacter(characterNo);
    if (Skill) Skill->SetCurrentCharacter(characterNo);
    // Runs last, after both parts have been given the new character.
    if (WeaponUpgrade) WeaponUpgrade->SetInfo();
}

void UICharacterUpgrade::OnMessage(const UIMessage& message) {
    if (Skill) Skill->OnMessage(message);
}
