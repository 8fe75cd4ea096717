/*
 * Takes the object's first coloured component outside the UI as the tween's target.
 */
#include "core/TweenCurveMeshColor.h"

#include "engine/scene/GameObject.h"

eng::Component* TweenCurveMeshColor::FindTarget() { return FindSceneColored(gameObject()); }
