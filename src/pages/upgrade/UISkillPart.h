#pragma once
// The skill part of the upgrade view: the name and description of the skill centred in the skill
// list, and the equip button that puts it on the character being upgraded.
#include "core/UIMessage.h"
#include "engine/scene/Component.h"

class UIScrollView_Skill;
namespace eng {
class GameObject;
class Text;
}  // namespace eng

class UISkillPart : public eng::Component {
public:
    void Init();
    void SetCurrentCharacter(int characterNo);
    void OnSelectSkill();
    void OnMessage(const UIMessage& message);
    UIScrollView_Skill* skillList() const { return SkillScrollView; }

    int selectCharacterNo = 0;

    void Awake() override;
    void OnEnable() override;

private:
    void BindWidgets();
    void ShowEquip(int skillNo);

    eng::Text* skillName = nullptr;
    eng::Text* skillDesc = nullptr;
    UIScrollView_Skill* SkillScrollView = nullptr;
    eng::GameObject* empty = nullptr;
    eng::GameObject* buttonEquip = nullptr;
    bool bound_ = false;
};
