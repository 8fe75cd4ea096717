#pragma once
// Draws a slider as a bar: after every frame's changes, the fill image below it (its first
// image) shows the slider's value as its fill amount.
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Slider;
}

class UIBarFill : public eng::Component {
public:
    void Awake() override;
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    eng::Slider* slider = nullptr;
    eng::Image* fill = nullptr;
};
