/*
 * Binds and drives the widgets of one side of the battle display. Resolve looks everything up by
 * names built from the side's name and has to run before the other methods, which work on the
 * stored pointers and lists. Character data goes to the two-player and one-player panels alike,
 * and ShowPanels decides separately which of them is seen. Score pips are set up by ShowPipFrames
 * and then lit by LightPips.
 */
#include "battle/display/UIPlaySide.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "engine/ui/WidgetRef.h"
#include "widgets/UIFind.h"

namespace {

// A star row's stars: the children of the row.
std::vector<eng::GameObject*> StarsOf(const eng::GameObject& root, const std::string& row) {
    return eng::WidgetFinder::Children(eng::BindWidget<eng::GameObject>(root, row));
}

// A team row slot's icon: the first child of its first child.
eng::Image* SlotIcon(const eng::GameObject* slot) {
    // A slot lacking the frame or the icon object gives null, not an error.
    eng::GameObject* frame = slot->GetChild(0);
    eng::GameObject* icon = frame ? frame->GetChild(0) : nullptr;
    return icon ? icon->GetComponent<eng::Image>() : nullptr;
}

}  // namespace

void UIPlaySide::Resolve(const eng::GameObject& root, const std::string& s) {
    using eng::BindWidget;
    // Widgets are found by path below the root. With s as "Blue", pvpSkill becomes
    // "Blue_PVP/Blue_Skill/" and pveSkill "Blue_PVE/Blue_Skill_PVE/", so a renamed parent in the
    // layout breaks every path built on it.
    const std::string pvpPanel = s + "_PVP/", pvpSkill = pvpPanel + s + "_Skill/";
    const std::string pvePanel = s + "_PVE/", pveSkill = pvePanel + s + "_Skill_PVE/";
    name = BindWidget<eng::Text>(root, s + "_Name");
    pvp = BindWidget<eng::GameObject>(root, s + "_PVP");
    characterLvBase = BindWidget<eng::GameObject>(root, s + "_CharacterLvBase");
    skill = BindWidget<eng::GameObject>(root, pvpPanel + s + "_Skill");
    weaponIcon = BindWidget<eng::Image>(root, pvpPanel + s + "_WeaponIcon");
    skillIcon = BindWidget<eng::Image>(root, pvpSkill + s + "_SkillIcon");
    characterLvStars = StarsOf(root, s + "_CharacterLvBase/" + s + "_CharacterLv");
    weaponLvStars = StarsOf(root, pvpPanel + s + "_WeaponLv");
    skillLvStars = StarsOf(root, pvpSkill + s + "_SkillLv");
    coolTime = BindWidget<eng::Image>(root, pvpSkill + "Skill_CoolTime" + s);
    pve = BindWidget<eng::GameObject>(root, s + "_PVE");
    coolTimePVE = BindWidget<eng::Image>(root, pveSkill + "Skill_CoolTime" + s + "_PVE");
    skillPVE = BindWidget<eng::GameObject>(root, pvePanel + s + "_Skill_PVE");
    weaponIconPVE = BindWidget<eng::Image>(root, pvePanel + s + "_WeaponIcon_PVE");
    skillIconPVE = BindWidget<eng::Image>(root, pveSkill + s + "_SkillIcon_PVE");
    weaponLvStarsPVE = StarsOf(root, pvePanel + s + "_WeaponLv_PVE");
    skillLvStarsPVE = StarsOf(root, pveSkill + s + "_SkillLv_PVE");
    hp = BindWidget<eng::Slider>(root, "HP_" + s + "Base/HP_" + s);
    hpTrail = BindWidget<eng::Slider>(root, "HP_" + s + "Base/HP_" + s + "2");
    scoreBase = BindWidget<eng::GameObject>(root, "Score_" + s + "Base");
    score = BindWidget<eng::GameObject>(root, "Score_" + s);
    // The frames and pips are children of the two widgets bound just above, so those must be bound
    // first.
    pipFrames = eng::WidgetFinder::Children(scoreBase);
    pips = eng::WidgetFinder::Children(score);
    characterRow = BindWidget<eng::GameObject>(root, "Character_" + s);
    characterSlots = eng::WidgetFinder::Children(characterRow);
    attack = BindWidget<eng::GameObject>(root, "Attack" + s);
    skillButton = BindWidget<eng::Image>(root, "Skill" + s);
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
    // With skillNo 0 both skill groups are already hidden, so their icons and stars are left as
    // they were.
    if (!hasSkill) return;
    UIFind::SetSprite(skillIcon, skillSprite);
    UIFind::SetSprite(skillIconPVE, skillSprite);
    UIFind::SetStars(skillLvStars, skillLv);
    UIFind::SetStars(skillLvStarsPVE, skillLv);
}

void UIPlaySide::SetCharacterList(const std::vector<std::string>& sprites) {
    for (size_t i = 0; i < characterSlots.size(); ++i) {
        // Three sprites in five slots show slots 0 to 2 and hide 3 and 4. An empty list hides
        // every slot, and sprites beyond the last slot are ignored.
        const bool shown = i < sprites.size();
        characterSlots[i]->SetActive(shown);
        if (shown) UIFind::SetSprite(SlotIcon(characterSlots[i]), sprites[i]);
    }
}

void UIPlaySide::ShowPipFrames(int gameCount) {
    UIFind::Show(scoreBase, true);
    UIFind::Show(score, true);
    // A gameCount of 3 shows frames 0, 1 and 2. The index is cast to int so that a negative count
    // hides all frames; compared as unsigned, it would show them all.
    for (size_t i = 0; i < pipFrames.size(); ++i) pipFrames[i]->SetActive(static_cast<int>(i) < gameCount);
    for (auto* pip : pips) pip->SetActive(false);
}

// Sets the whole row from the total s, not one pip more: 2 lights pips 0 and 1 and switches the
// rest off. It must follow ShowPipFrames, which clears every pip.
void UIPlaySide::LightPips(int s) {
    for (size_t i = 0; i < pips.size(); ++i) pips[i]->SetActive(static_cast<int>(i) < s);
}

// The two flags are independent, so passing false twice hides both panels.
void UIPlaySide::ShowPanels(bool twoPlayer, bool onePlayer) {
    UIFind::Show(pvp, twoPlayer);
    UIFind::Show(pve, onePlayer);
}
