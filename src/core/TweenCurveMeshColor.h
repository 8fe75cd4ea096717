#pragma once
// Tweens the colour of the mesh renderer's material colour on its object.
#include "core/TweenCurveColor.h"

class TweenCurveMeshColor : public TweenCurveColor {
protected:
    eng::Component* FindTarget() override;
};
