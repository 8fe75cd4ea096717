/*
 * Shows one survival opponent as a card with name, model, icons and stars. InitItem drives it and
 * ends in one of three states: nothing, the name alone, or the full card. For the full card it
 * shows all groups first, and each setter then hides its own group if the tables have no data for
 * it. The card has at most one preview fighter, which it gives back before taking another and when
 * it is disabled.
 */
#include "pages/league/UIBattle_EnemyCharacter.h"

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/WidgetBind.h"
#include "pages/league/UIBattle_SelectCharacter.h"
#include "pages/widgets/CardRules.h"
#include "pages/widgets/FighterPose.h"

void UIBattle_EnemyCharacter::Awake() {
    eng::BindWidgets(gameObject(), CharacterInfo, WeaponInfo, SkillInfo, CharacterIcon, CharacterStarTurnOn,
                     WeaponIcon, WeaponStarTurnOn, SkillIcon, SkillStarTurnOn, characterPos, portrait, PlayerName);
    // The star lists come from the widgets bound just above, so binding has to come first.
    characterStarTurnOnAvailableList = cards::CollectStars(CharacterStarTurnOn);
    weaponStarTurnOnAvailableList = cards::CollectStars(WeaponStarTurnOn);
    skillStarTurnOnAvailableList = cards::CollectStars(SkillStarTurnOn);
}

void UIBattle_EnemyCharacter::ShowGroups(bool show) {
    if (portrait) portrait->gameObject().SetActive(show);
    shell::Show(CharacterInfo, show);
    shell::Show(WeaponInfo, show);
    shell::Show(SkillInfo, show);
}

void UIBattle_EnemyCharacter::InitItem(const SurvivalModeCharacterInfo* info) {
    if (!info) {
        ShowGroups(false);
        cards::ReturnFighter(createNinja);
        if (PlayerName) PlayerName->SetText("");
        return;
    }
    if (PlayerName) PlayerName->SetText(info->nickName);
    const UserBattleModeCharacterInfo& m = info->charcterInfo;
    // An opponent whose member was left empty keeps its name on the card, but has no groups and no
    // model.
    if (m.characterNo <= 0) {
        ShowGroups(false);
        cards::ReturnFighter(createNinja);
        return;
    }
    // This has to come before the setters: run after them, it would show again a group they had
    // just hidden, such as the skill group for skill 0.
    ShowGroups(true);
    CreateCharacter(m.characterNo);
    // The picture stands in for the model only when there is none.
    if (portrait && createNinja) portrait->gameObject().SetActive(false);
    SetCharacterInfo(m.characterNo, m.characterLv);
    // A character's weapon has the character's number.
    SetWeaponInfo(m.characterNo, m.weaponLv);
    SetSkillInfo(m.skillNo, m.skillLv);
}

void UIBattle_EnemyCharacter::CreateCharacter(int characterNo) {
    // The old fighter goes back first, because the assignment below overwrites the only reference
    // the card has to it.
    cards::ReturnFighter(createNinja);
    // The scale is shared with the selection card, so a fighter gets the same scale on both; depth
    // stays at 1.
    const float s = UIBattle_SelectCharacter::kModelScale;
    createNinja = cards::PoseFighter(characterNo, characterPos, {s, s, 1}, 0);
}

void UIBattle_EnemyCharacter::SetCharacterInfo(int characterNo, int lv) {
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(characterNo);
    shell::Show(CharacterInfo, row != nullptr);
    if (!row) return;
    if (CharacterIcon) CharacterIcon->SetSprite(row->UI);
    if (portrait) portrait->SetSprite(row->UI);
    cards::ShowStars(characterStarTurnOnAvailableList, lv);
}

void UIBattle_EnemyCharacter::SetWeaponInfo(int weaponNo, int lv) {
    const TableManager* tables = TableManager::instance();
    // A weapon with no level rows has no picture to show: the group stays hidden.
    const auto* levels = tables->GetCharacterInfo(weaponNo) ? tables->WeaponList.Find(weaponNo) : nullptr;
    const bool shown = levels && !levels->empty();
    shell::Show(WeaponInfo, shown);
    if (!shown) return;
    // The picture comes from the first level row whatever lv is; the level shows only in the
    // stars.
    if (WeaponIcon) WeaponIcon->SetSprite(levels->front().UI);
    cards::ShowStars(weaponStarTurnOnAvailableList, lv);
}

void UIBattle_EnemyCharacter::SetSkillInfo(int skillNo, int lv) {
    // Numbers of 0 or less mean no skill and skip the lookup.
    const auto* levels = skillNo > 0 ? TableManager::instance()->SkillList.Find(skillNo) : nullptr;
    const bool shown = levels && !levels->empty();
    shell::Show(SkillInfo, shown);
    if (!shown) return;
    if (SkillIcon) SkillIcon->SetSprite(levels->front().UI);
    cards::ShowStars(skillStarTurnOnAvailableList, lv);
}

// Enabling the card again does not bring the model back; that takes another InitItem or
// CreateCharacter call.
void UIBattle_EnemyCharacter::OnDisable() { cards::ReturnFighter(createNinja); }
