#pragma once
// An owned skill's icon, level stars and card gauge; by character, the skill it has equipped. A skill not owned, a character with no skill and a character not owned hide the widget.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UISkillInfo : public eng::Component {
public:
    void SetInfoByCharacter(int characterNo);
    void SetInfo(int skillNo);
    // The upgrade button of this widget is a display only.
    void OnUpgrade() {}

    int upgradeNeedAmount = 0;
    int upgradeResAmount = 0;
    bool upgradeEnable = false;

    void Awake() override;

private:
    void BindWidgets();

    eng::Image* skillicon = nullptr;
    eng::Image* CurrentFillAmount = nullptr;
    eng::Text* CardAmount = nullptr;
    std::vector<eng::GameObject*> StarTurnOnAvailableList;
    bool bound_ = false;
};
