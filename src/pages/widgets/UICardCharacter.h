#pragma once
// A character card: the character's picture and its name, from the game tables; a number no row has
// shows no picture and "no data".
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class UICardCharacter : public eng::Component {
public:
    void SetInfo(int characterNo);
    void Awake() override;

private:
    void BindWidgets();

    eng::Image* Icon = nullptr;
    eng::Text* NameText = nullptr;
    bool bound_ = false;
};
