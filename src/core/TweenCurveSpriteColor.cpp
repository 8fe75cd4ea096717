/*
 * Gives the colour tween the object's first coloured component outside the UI.
 */
#include "core/TweenCurveSpriteColor.h"

#include "engine/scene/GameObject.h"

eng::Component* TweenCurveSpriteColor::FindTarget() { return FindSceneColored(gameObject()); }
