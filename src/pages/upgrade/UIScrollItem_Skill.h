#pragma once
// One skill of the skill list: its icon, the badge of the character that has it equipped, its
// level stars and card gauge, and its upgrade button. Hidden while the skill is not owned.
#include <vector>

#include "data/tables/TableSkillInfo.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIScrollItem_Skill : public eng::Component {
public:
    void InitItem(const TableSkillInfo& row);
    void RefreshItem();
    void SetSelect(bool flag);
    void SetEmpty();
    int GetSkillIndex() const { return info.SkillNo; }
    int GetAttachCharacterIndex() const { return attachCharacter; }
    // The skill goes to the character; its previous owner is left without a skill.
    void Equip(int characterNo);
    void EquipCancel();
    void OnUpgrade();

    int upgradeNeedAmount = 0;
    int upgradeResAmount = 0;
    bool upgradeEnable = false;

    void Awake() override;

private:
    void BindWidgets();
    void ShowOwner(int characterNo);

    eng::GameObject* select = nullptr;
    eng::Image* skill = nullptr;
    eng::GameObject* character = nullptr;
    eng::Image* character_Icon = nullptr;
    eng::GameObject* UpgradeAvailable = nullptr;
    eng::Text* UpgradePrice = nullptr;
    eng::GameObject* UnAvailable = nullptr;
    eng::Image* CurrentFillAmount = nullptr;
    eng::Text* CurrentCount = nullptr;
    eng::GameObject* StarTurnOnAvailable = nullptr;
    std::vector<eng::GameObject*> StarTurnOnAvailableList;
    TableSkillInfo info;
    int attachCharacter = -1;
    bool bound_ = false;
};
