#pragma once
// A weapon card: the weapon's picture and its name, from the game tables; a number no row has
// shows no picture and "no data".
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class UICardWeapon : public eng::Component {
public:
    void SetInfo(int weaponNo);
    void Awake() override;

private:
    void BindWidgets();

    eng::Image* Icon = nullptr;
    eng::Text* NameText = nullptr;
    bool bound_ = false;
};
