#pragma once
// The skill list of the upgrade view: one item per skill of the skill table, the owned ones
// shown, the centred one selected (announced with SkillChange). It also owns the equip rules: a
// character has at most one skill and a skill belongs to at most one character.
#include <vector>

#include "pages/widgets/UIScrollViewBase.h"

class UIScrollItem_Skill;

class UIScrollView_Skill : public UIScrollViewBase {
public:
    void InitList();
    // The selected skill's number, or 1 before any skill was selected.
    int GetCurrentSelectSkillIndex() const;
    eng::GameObject* GetSelectItem(int index) override;
    void ChangeSelectItem(int index) override;
    // Puts the selected skill on the character, taking the character's current skill off; with
    // nothing selected the character keeps its skill.
    void EquipSkill(int characterNo);
    const std::vector<UIScrollItem_Skill*>& items() const { return itemList; }
    const std::vector<UIScrollItem_Skill*>& shownItems() const { return activeItemList; }

    void OnEnable() override;

private:
    void Relist();
    UIScrollItem_Skill* Selected() const;

    std::vector<UIScrollItem_Skill*> itemList;
    std::vector<UIScrollItem_Skill*> activeItemList;
    // The selection is kept by skill number: the shown list changes as skills are gained.
    int selectSkillNo_ = 0;
};
