#pragma once
// A widget that holds a fighter model as its first child; the UI draws the model in the
// widget's place in the draw order (above the panels before it, under what comes after). When
// the widget is shown, a fighter model it holds plays its standing clip.
#include "engine/scene/Component.h"

class UICharacter : public eng::Component {
public:
    void OnEnable() override;
};
