#pragma once
// An owned character's icon, level stars and card gauge (count " / " need). A character not owned hides the widget: there is nothing of its own to show.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UICharacterInfo2 : public eng::Component {
public:
    void SetInfo(int characterNo);
    // The upgrade button of this widget is a display only.
    void OnUpgrade() {}

    int upgradeNeedAmount = 0;
    int upgradeResAmount = 0;
    bool upgradeEnable = false;

    void Awake() override;

private:
    void BindWidgets();

    eng::Image* CharacterIcon = nullptr;
    eng::Image* CurrentFillAmount = nullptr;
    eng::Text* CardAmount = nullptr;
    std::vector<eng::GameObject*> StarTurnOnAvailableList;
    bool bound_ = false;
};
