#pragma once
// The character level widget of the upgrade view: the card gauge towards the next level, or the
// upgrade button with its gold price once the cards suffice; "/MAX" at the top level.
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UICharacterUpgradeInfo : public eng::Component {
public:
    void SetInfo(int characterNo);
    void OnUpgrade();

    int upgradeNeedAmount = 0;
    int upgradeResAmount = 0;
    bool upgradeEnable = false;
    int selectCharacterNo = 0;

    void Awake() override;

private:
    void BindWidgets();

    eng::GameObject* UpgradeEnable = nullptr;
    eng::GameObject* UpgradeDisable = nullptr;
    eng::Text* NeedAmount = nullptr;
    eng::Image* CurrentGauge = nullptr;
    eng::Text* UpgradePrice = nullptr;
    bool bound_ = false;
};
