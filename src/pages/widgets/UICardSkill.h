#pragma once
// A skill card: the skill's picture and its name, from the game tables; a number no row has
// shows no picture and "no data".
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class UICardSkill : public eng::Component {
public:
    void SetInfo(int skillNo);
    void Awake() override;

private:
    void BindWidgets();

    eng::Image* Icon = nullptr;
    eng::Text* NameText = nullptr;
    bool bound_ = false;
};
