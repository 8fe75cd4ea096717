#pragma once
// Tweens the colour of the UI image on its object.
#include "core/TweenCurveColor.h"

class TweenCurveUIColor : public TweenCurveColor {
protected:
    eng::Component* FindTarget() override;
};
