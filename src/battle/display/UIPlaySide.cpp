#include "battle/display/UIPlaySide.h"

#include "battle/display/UIFind.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

std::vector<eng::GameObject*> StarsOf(const eng::GameObject& root, const std::string& parent) {
    return UIFind::Children(UIFind::Object(root, parent));
}

// A team row slot's icon: the first child of its first child.
eng::Image* SlotIcon(const eng::GameObject* slot) {
    eng::GameObject* frame = slot->GetChild(0);
    eng::GameObject* icon = frame ? frame->GetChild(0) : nullptr;
    return icon ? icon->GetComponent<eng::Image>() : nullptr;
}

}  // namespace

void UIPlaySide::Resolve(const eng::GameObject& root, const std::string& s) {
    name = UIFind::Get<eng::Text>(root, s + "_Name");
    pvp = UIFind::Object(root, s + "_PVP");
    characterLvBase = UIFind::Object(root, s + "_CharacterLvBase");
    skill = UIFind::Object(root, s + "_Skill");
    weaponIcon = UIFind::Get<eng::Image>(root, s + "_WeaponIcon");
    skillIcon = UIFind::Get<eng::Image>(root, s + "_SkillIcon");
    characterLvStars = StarsOf(root, s + "_CharacterLv");
    weaponLvStars = StarsOf(root, s + "_WeaponLv");
    skillLvStars = StarsOf(root, s + "_SkillLv");
    coolTime = UIFind::Get<eng::Image>(root, "Skill_CoolTime" + s);
    pve = UIFind::Object(root, s + "_PVE");
    coolTimePVE = UIFind::Get<eng::Image>(root, "Skill_CoolTime" + s + "_PVE");
    skillPVE = UIFind::Object(root, s + "_Skill_PVE");
    weaponIconPVE = UIFind::Get<eng::Image>(root, s + "_WeaponIcon_PVE");
    skillIconPVE = UIFind::Get<eng::Image>(root, s + "_SkillIcon_PVE");
    weaponLvStarsPVE = StarsOf(root, s + "_WeaponLv_PVE");
    skillLvStarsPVE = StarsOf(root, s + "_SkillLv_PVE");
    hp = UIFind::Get<eng::Slider>(root, "HP_" + s);
    hpTrail = UIFind::Get<eng::Slider>(root, "HP_" + s + "2");
    scoreBase = UIFind::Object(root, "Score_" + s + "Base");
    score = UIFind::Object(root, "Score_" + s);
    pipFrames = UIFind::Children(scoreBase);
    pips = UIFind::Children(score);
    characterRow = UIFind::Object(root, "Character_" + s);
    characterSlots = UIFind::Children(characterRow);
    attack = UIFind::Object(root, "Attack" + s);
    skillButton = UIFind::Get<eng::Image>(root, "Skill" + s);
}

void UIPlaySide::SetCharacterInfo(int lv, const std::string& weaponSprite, int weaponLv, int skillNo,
                                  const std::string& skillSprite, int skillLv) {
    UIFind::SetSprite(weaponIcon, weaponSprite);
    UIFind::SetSprite(weaponIconPVE, weaponSprite);
    UIFind::SetStars(characterLvStars, lv);
    UIFind::SetStars(weaponLvStars, weaponLv);
    UIFind::SetStars(weaponLvStarsPVE, weaponLv);
    const bool hasSkill = skillNo > 0;
    UIFind::Show(skill, hasSkill);
    UIFind::Show(skillPVE, hasSkill);
    if (!hasSkill) return;
    UIFind::SetSprite(skillIcon, skillSprite);
    UIFind::SetSprite(skillIconPVE, skillSprite);
    UIFind::SetStars(skillLvStars, skillLv);
    UIFind::SetStars(skillLvStarsPVE, skillLv);
}

void UIPlaySide::SetCharacterList(const std::vector<std::string>& sprites) {
    for (size_t i = 0; i < characterSlots.size(); ++i) {
        const bool shown = i < sprites.size();
        characterSlots[i]->SetActive(shown);
        if (shown) UIFind::SetSprite(SlotIcon(characterSlots[i]), sprites[i]);
    }
}

void UIPlaySide::ShowPipFrames(int gameCount) {
    UIFind::Show(scoreBase, true);
    UIFind::Show(score, true);
    for (size_t i = 0; i < pipFrames.size(); ++i) pipFrames[i]->SetActive(static_cast<int>(i) < gameCount);
    for (auto* pip : pips) pip->SetActive(false);
}

void UIPlaySide::LightPips(int s) {
    for (size_t i = 0; i < pips.size(); ++i) pips[i]->SetActive(static_cast<int>(i) < s);
}

void UIPlaySide::ShowPanels(bool twoPlayer, bool onePlayer) {
    UIFind::Show(pvp, twoPlayer);
    UIFind::Show(pve, onePlayer);
}
