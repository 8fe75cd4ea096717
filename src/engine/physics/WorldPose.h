#pragma once
// An object's world position, rotation and scale as GameObject gives them, read in place for an
// object at the root (most bodies and walls): the sync around every step reads them for every
// body and collider. Internal to the physics folder.
#include "engine/scene/GameObject.h"
#include "engine/util/Math.h"

namespace eng::pose {

inline Vec2 WorldXY(const GameObject& g) { return g.parent() ? g.position().xy() : g.localPosition().xy(); }
// 0 + r, as the walk up from the root adds it (it turns -0 into +0).
inline float WorldRotation(const GameObject& g) { return g.parent() ? g.rotation() : 0.0f + g.localRotation(); }
inline Vec2 WorldScaleXY(const GameObject& g) { return g.parent() ? g.lossyScale().xy() : g.localScale().xy(); }

}  // namespace eng::pose
