/*
 * Gives the colour tween the Image on its own object.
 */
#include "core/TweenCurveUIColor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

eng::Component* TweenCurveUIColor::FindTarget() { return gameObject().GetComponent<eng::Image>(); }
