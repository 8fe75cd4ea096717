/*
 * Shows one member of a player's line-up as three groups, character, weapon and skill, each with
 * an icon and a row of stars. SetInfo passes the member's numbers and levels to three setters;
 * each looks its number up in the tables, hides its group when nothing is found and fills it
 * otherwise. Widgets are bound on first use, so the setters may be called in any order.
 */
#include "online/ranking/UIPop_RankUserCharacter.h"

#include <string>

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/shell/WidgetBind.h"

namespace {

void Group(const eng::GameObject& root, const char* name, eng::GameObject*& group, eng::Image*& icon,
           std::vector<eng::GameObject*>& stars) {
    group = shell::BindObject(root, name);
    icon = shell::Bind<eng::Image>(root, std::string(name) + "/Icon");
    // The stars are the row's children in layout order, which is the order they light up in.
    // Without a Stars object the list stays empty and SetStars does nothing.
    if (eng::GameObject* row = shell::BindObject(root, std::string(name) + "/Stars"))
        for (const auto& star : row->children()) stars.push_back(star.get());
}

}  // namespace

void UIPop_RankUserCharacter::BindWidgets() {
    // Group appends to the star lists without clearing them, so binding twice would enter every
    // star twice.
    if (bound_) return;
    bound_ = true;
    Group(gameObject(), "Character", CharacterInfo, CharacterIcon, characterStarTurnOnAvailableList);
    Group(gameObject(), "Weapon", WeaponInfo, WeaponIcon, weaponStarTurnOnAvailableList);
    Group(gameObject(), "Skill", SkillInfo, SkillIcon, skillStarTurnOnAvailableList);
}

void UIPop_RankUserCharacter::SetStars(const std::vector<eng::GameObject*>& stars, int lv) {
    // Level 1 shows no star and level 3 shows the first two (k = 0 and 1). A level above the
    // number of stars shows them all.
    for (size_t k = 0; k < stars.size(); ++k) shell::Show(stars[k], static_cast<int>(k) < lv - 1);
}

void UIPop_RankUserCharacter::SetInfo(const UserBattleModeCharacterInfo& member) {
    BindWidgets();
    SetCharacterInfo(member.characterNo, member.characterLv);
    SetWeaponInfo(member.characterNo, member.weaponLv);
    SetSkillInfo(member.skillNo, member.skillLv);
}

void UIPop_RankUserCharacter::SetCharacterInfo(int characterNo, int lv) {
    BindWidgets();
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(characterNo);
    shell::Show(CharacterInfo, row != nullptr);
    if (!row) return;
    if (CharacterIcon) CharacterIcon->SetSprite(row->UI);
    SetStars(characterStarTurnOnAvailableList, lv);
}

// A character's weapon has the character's own number in the tables.
void UIPop_RankUserCharacter::SetWeaponInfo(int characterNo, int lv) {
    BindWidgets();
    TableManager* tables = TableManager::instance();
    // The character row is looked up first, so a number without a character hides the weapon even
    // if the weapon table knows it.
    const TableWeaponInfo* weapon = tables->GetCharacterInfo(characterNo) ? tables->GetWeaponInfo(characterNo) : nullptr;
    shell::Show(WeaponInfo, weapon != nullptr);
    if (!weapon) return;
    if (WeaponIcon) WeaponIcon->SetSprite(weapon->UI);
    SetStars(weaponStarTurnOnAvailableList, lv);
}

void UIPop_RankUserCharacter::SetSkillInfo(int skillNo, int lv) {
    BindWidgets();
    TableManager* tables = TableManager::instance();
    // The row only tells whether the skill exists; its picture comes from GetSkillUI.
    const bool known = tables->GetSkillInfo(skillNo) != nullptr;
    shell::Show(SkillInfo, known);
    if (!known) return;
    if (SkillIcon) SkillIcon->SetSprite(tables->GetSkillUI(skillNo));
    SetStars(skillStarTurnOnAvailableList, lv);
}
