#pragma once
// Small 2D helpers.
#include "engine/util/Math.h"

class CommonFunc {
public:
    // The signed angle of (v.x, v.y) from +x in degrees, counter-clockwise positive, -180..180;
    // z is ignored and the zero vector gives 0.
    static float GetDegree(eng::Vec3 v);
    static float GetDegree(eng::Vec3 a, eng::Vec3 b) { return GetDegree(a - b); }
};
