#pragma once
// The nearest collider along a ray.
#include "engine/util/Math.h"

namespace eng {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // from the ray's origin; 0 when the origin is inside the collider
};

}  // namespace eng
