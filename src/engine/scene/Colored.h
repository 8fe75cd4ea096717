#pragma once
// Anything drawn with a tint colour: UI images and texts, sprite and mesh renderers.
// Colour tweens and fades talk to this, whatever draws the object.
#include "engine/util/Math.h"

namespace eng {

class Colored {
public:
    virtual ~Colored() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace eng
