#pragma once
// Tweens the colour of the sprite renderer on its object.
#include "core/TweenCurveColor.h"

class TweenCurveSpriteColor : public TweenCurveColor {
protected:
    eng::Component* FindTarget() override;
};
