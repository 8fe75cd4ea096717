#pragma once
// The weapon of an owned character: its icon, level stars (lit at the top level too) and card gauge. A character not owned hides the widget.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIWeaponInfo : public eng::Component {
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

    eng::Image* weaponIcon = nullptr;
    eng::Image* currentFillAmount = nullptr;
    eng::Text* cardAmount = nullptr;
    std::vector<eng::GameObject*> StarTurnOnAvailableList;
    bool bound_ = false;
};
