/*
 * Shows the result of an upgrade that the save already holds: OpenPopup reads the new level, fills
 * the part for the kind, starts its clip and puts the star effect on the star just earned.
 * LightStars hides that star's image and remembers it in targetStar; the clip's OnStartAttach
 * message later swaps the effect for the image. OnFinish, the clip's other message, gives back the
 * shared background and the fighter and closes the popup. OpenPopup has to run first, since both
 * messages work on what it prepared.
 */
#include "popups/cards/UIPopup_Upgrade.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/LocalizeManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/ITutorialHooks.h"
#include "pages/widgets/CardRules.h"
#include "pages/widgets/FighterPose.h"

namespace {

constexpr eng::Vec3 kRevealScale{150, 150, 1};

// "Lv 1 → 2   12 → 14": the level bought and the damage it brings.
template <class Row>
std::string LevelChange(const std::vector<Row>* list, int lv) {
    std::string s = "Lv " + std::to_string(std::max(lv - 1, 1)) + " \u2192 " + std::to_string(lv);
    // Row i holds level i + 1, so the change to lv reads rows lv - 2 and lv - 1: level 3 compares
    // elements 1 and 2. Level 1 has no row before it and a level past the list has no row at all;
    // both keep the level part alone.
    if (list && lv >= 2 && lv <= static_cast<int>(list->size()))
        s += "   " + std::to_string((*list)[static_cast<size_t>(lv - 2)].Damage) + " \u2192 " +
             std::to_string((*list)[static_cast<size_t>(lv - 1)].Damage);
    return s;
}

// The upgrade text of the new level's row (element lv - 1), or "no data".
template <class Row>
void SetUpgradeDesc(eng::Text* text, const std::vector<Row>* list, int lv) {
    if (!text) return;
    if (list && lv >= 1 && static_cast<int>(list->size()) >= lv)
        LocalizeManager::instance()->SetWordText(*text, (*list)[static_cast<size_t>(lv - 1)].UpgradeDesc);
    else text->SetText(LocalizeManager::kNoData);
}

}  // namespace

void UIPopup_Upgrade::BindWidgets() {
    // The lookup must not be repeated: LightStars moves upgradeStarEffect under a star, where the
    // path used here no longer leads to it.
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    anim = g.GetComponent<eng::Animation>();
    sound = g.GetComponent<eng::AudioSource>();
    upgradeStarEffect = shell::BindObject(g, "upgradeStarEffect");
    characterPart = shell::BindObject(g, "characterPart");
    character = shell::BindObject(g, "characterPart/character");
    characterName = shell::Bind<eng::Text>(g, "characterPart/characterName");
    characterHP = shell::Bind<eng::Text>(g, "characterPart/characterHP");
    characterHPUp = shell::Bind<eng::Text>(g, "characterPart/characterHPUp");
    characterLvStarList = cards::CollectStars(shell::BindObject(g, "characterPart/characterLv"));
    weaponPart = shell::BindObject(g, "weaponPart");
    weaponName = shell::Bind<eng::Text>(g, "weaponPart/weaponName");
    weaponName2 = shell::Bind<eng::Text>(g, "weaponPart/weaponName2");
    weaponDamage = shell::Bind<eng::Text>(g, "weaponPart/weaponDamage");
    weaponIcon = shell::Bind<eng::Image>(g, "weaponPart/weaponIcon");
    weaponLvStarList = cards::CollectStars(shell::BindObject(g, "weaponPart/weaponLv"));
    skillPart = shell::BindObject(g, "skillPart");
    skillName = shell::Bind<eng::Text>(g, "skillPart/skillName");
    skillDamage = shell::Bind<eng::Text>(g, "skillPart/skillDamage");
    skillIcon = shell::Bind<eng::Image>(g, "skillPart/skillIcon");
    skillLvStarList = cards::CollectStars(shell::BindObject(g, "skillPart/skillLv"));
}

void UIPopup_Upgrade::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnStartAttach", [this] { OnStartAttach(); });
    BindMessage("OnFinish", [this] { OnFinish(); });
}

void UIPopup_Upgrade::PlayClip(const char* name) {
    clipPlayed_ = name;
    if (anim) anim->Play(name);
}

// upgradeType selects the case below, and upgradeItem is a skill number for 3 and a character
// number for 1 and 2. The new level is read from the save, so the purchase has to be recorded
// before this call.
void UIPopup_Upgrade::OpenPopup(int upgradeType, int upgradeItem) {
    BindWidgets();
    finishing_ = false;
    if (eng::GameObject* bg = UIManager::instance()->GetBGTransition()) {
        bg->SetParent(&gameObject());
        bg->SetActive(true);
        bg->SetAsFirstSibling();
        if (auto* a = bg->GetComponent<eng::Animation>()) a->Play("UI_BG_Transition_Open_01");
    }
    UserDataManager* data = UserDataManager::instance();
    const TableManager* tables = TableManager::instance();
    // Stays null when the save has no record of the item; then no star is lit and the effect is
    // not moved.
    const std::vector<eng::GameObject*>* stars = nullptr;
    int lv = 0;
    switch (upgradeType) {
        case 3: {
            shell::Show(skillPart, true);
            shell::Show(characterPart, false);
            shell::Show(weaponPart, false);
            PlayClip("UI_Upgrade_Skill_01");
            if (const UserSkillInfo* s = data->GetSkillInfo(upgradeItem)) {
                lv = s->lv;
                cards::SetWord(skillName, tables->GetSkillName(upgradeItem));
                SetUpgradeDesc(skillDamage, tables->SkillList.Find(upgradeItem), lv);
                if (skillIcon) skillIcon->SetSprite(tables->GetSkillUI(upgradeItem));
                stars = &skillLvStarList;
            }
            break;
        }
        case 2: {
            shell::Show(weaponPart, true);
            shell::Show(characterPart, false);
            shell::Show(skillPart, false);
            PlayClip("UI_Upgrade_Weapon_01");
            if (const UserCharacterInfo* c = data->GetCharacterInfo(upgradeItem)) {
                lv = c->weaponLv;
                const TableCharacterInfo* row = tables->GetCharacterInfo(upgradeItem);
                // A weapon's level sits in its character's record, while its name, icon and rows
                // are found by weapon number. Without a table row the character's number serves as
                // the weapon number.
                const int weaponNo = row ? row->WeaponNo : upgradeItem;
                cards::SetWord(weaponName, tables->GetWeaponName(weaponNo));
                // The name once; under the stars the numbers of the new level.
                if (weaponName2) weaponName2->SetText(LevelChange(tables->WeaponList.Find(weaponNo), lv));
                SetUpgradeDesc(weaponDamage, tables->WeaponList.Find(weaponNo), lv);
                if (weaponIcon) weaponIcon->SetSprite(tables->GetWeaponUI(weaponNo));
                stars = &weaponLvStarList;
            }
            break;
        }
        case 1: {
            shell::Show(characterPart, true);
            shell::Show(weaponPart, false);
            shell::Show(skillPart, false);
            PlayClip("UI_Upgrade_Ninja_01");
            if (const UserCharacterInfo* c = data->GetCharacterInfo(upgradeItem)) {
                lv = c->lv;
                cards::SetWord(characterName, tables->GetCharacterName(upgradeItem));
                // The HP of the level before: the upgrade text tells what it grew by.
                if (characterHP) characterHP->SetText("HP : " + std::to_string(cards::FighterHP(upgradeItem, lv - 1)));
                SetUpgradeDesc(characterHPUp, tables->CharacterUpgradeList.Find(upgradeItem), lv);
                stars = &characterLvStarList;
            }
            cards::ReturnFighter(createNinja);
            createNinja = cards::PoseFighter(upgradeItem, character, kRevealScale, 0);
            break;
        }
        default:
            break;
    }
    // LightStars moves the effect to its star before the effect is switched on and its animation
    // started.
    if (stars) LightStars(*stars, lv);
    if (upgradeStarEffect) {
        upgradeStarEffect->SetActive(true);
        if (auto* a = upgradeStarEffect->GetComponent<eng::Animation>()) {
            a->Stop();
            a->Play("UI_Star_GetStar_01");
        }
    }
    if (sound) sound->Play();
    if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) gold->SetEnable(false);
}

// Star i belongs to level i + 2, so the star just earned has index lv - 2: reaching level 4 picks
// stars[2], and level 1 picks none.
void UIPopup_Upgrade::LightStars(const std::vector<eng::GameObject*>& stars, int lv) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        eng::GameObject* star = stars[static_cast<size_t>(i)];
        if (!star) continue;
        auto* image = star->GetComponent<eng::Image>();
        // Switched on again because an earlier opening may have left this image off.
        if (image) image->SetEnabled(true);
        star->SetActive(cards::StarShown(i, lv));
        if (i != lv - 2) continue;
        // The star just earned stays hidden under the effect until the clip's start-attach.
        if (image) image->SetEnabled(false);
        if (upgradeStarEffect) {
            upgradeStarEffect->SetParent(star);
            upgradeStarEffect->SetLocalPosition({0, 0, 0});
        }
        targetStar = image;
    }
}

void UIPopup_Upgrade::OnStartAttach() {
    shell::Show(upgradeStarEffect, false);
    // The weak reference lets a star that is gone by now, or was never picked, be skipped.
    if (eng::Image* star = targetStar.get()) star->SetEnabled(true);
}

void UIPopup_Upgrade::OnFinish() {
    if (finishing_) return;
    finishing_ = true;
    UIManager* ui = UIManager::instance();
    if (eng::GameObject* bg = ui->GetBGTransition()) {
        // Back to the UIManager before CloseSelf, so the shared background is not a child of the
        // popup as it closes.
        bg->SetParent(&ui->gameObject());
        bg->SetActive(false);
        bg->SetAsFirstSibling();
    }
    cards::ReturnFighter(createNinja);
    CloseSelf();
    // The tutorial step follows the close and works through local pointers alone, so it does not
    // depend on this popup's members any more.
    if (UIPopupManager* popups = ui->GetPopup())
        if (popups->tutorial().IsTutorialGameFailState()) popups->tutorial().ReturnLobby3();
}
