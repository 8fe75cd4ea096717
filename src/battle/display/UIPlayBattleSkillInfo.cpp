/*
 * Fills a skill panel from the game tables, shows its cooldown and turns taps into skill use.
 * SetInfo and Disable switch the same images between normal and grey material, so SetInfo with a
 * skill undoes an earlier Disable. The ready clip follows the cooldown: a fill of zero or less
 * starts it, while an accepted tap or Disable stops it.
 */
#include "battle/display/UIPlayBattleSkillInfo.h"

#include "data/tables/TableManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "widgets/UIFind.h"

void UIPlayBattleSkillInfo::Awake() {
    eng::BindWidgets(gameObject(), CharacterIcon, skillLv, SkillIcon, SkillCover, Skill_CoolTime);
    skillLvStarList = UIFind::Children(skillLv);
    readyClip = gameObject().GetComponent<eng::Animation>();
    BindMessage("OnUseSkill", [this] { OnUseSkill(); });
}

void UIPlayBattleSkillInfo::SetInfo(int characterNo, int skillNo, int skillLvValue) {
    // Switching the panel on comes first because Awake binds the widgets filled below.
    gameObject().SetActive(true);
    TableManager* tables = TableManager::instance();
    UIFind::SetSprite(CharacterIcon, tables->GetCharacterUI(characterNo));
    if (CharacterIcon) CharacterIcon->SetMaterial(eng::UiMaterial::Default);
    if (SkillCover) SkillCover->SetMaterial(eng::UiMaterial::Default);
    // Without a skill, the skill icon and the stars keep what they last showed, material included.
    if (skillNo <= 0) return;
    UIFind::SetSprite(SkillIcon, tables->GetSkillUI(skillNo));
    if (SkillIcon) SkillIcon->SetMaterial(eng::UiMaterial::Default);
    UIFind::SetStars(skillLvStarList, skillLvValue);
    for (auto* star : skillLvStarList)
        if (auto* img = star->GetComponent<eng::Image>()) img->SetMaterial(eng::UiMaterial::Default);
}

void UIPlayBattleSkillInfo::Disable() {
    SetMaterial(true);
    StopReady();
}

void UIPlayBattleSkillInfo::SetMaterial(bool grey) {
    const auto m = grey ? eng::UiMaterial::Grey : eng::UiMaterial::Default;
    for (eng::Image* img : {CharacterIcon, SkillIcon, SkillCover})
        if (img) img->SetMaterial(m);
    for (auto* star : skillLvStarList)
        if (auto* img = star->GetComponent<eng::Image>()) img->SetMaterial(m);
}

void UIPlayBattleSkillInfo::OnUseSkill() {
    IPlayControls* controls = controlsLink.Get(world());
    // A refused tap changes nothing here, so the ready clip plays on.
    if (!controls || !controls->IsSkillEnable_BattleMode(playerIndex)) return;
    controls->UseSkill_BattleMode(playerIndex);
    StopReady();
}

void UIPlayBattleSkillInfo::SetSkillCoolTime(float fill) {
    UIFind::SetFill(Skill_CoolTime, fill);
    if (fill <= 0) PlayReady();
}

void UIPlayBattleSkillInfo::Reset() {
    UIFind::SetFill(Skill_CoolTime, 0);
    PlayReady();
}

bool UIPlayBattleSkillInfo::IsReadyClipPlaying() const { return readyClip && readyClip->isPlaying(); }

void UIPlayBattleSkillInfo::PlayReady() {
    // A panel that is hidden now gets its clip from OnEnable once it is shown.
    if (readyClip && gameObject().activeInHierarchy()) readyClip->Play();
}

void UIPlayBattleSkillInfo::StopReady() {
    if (readyClip) readyClip->Stop();
}
