#include "core/CommonFunc.h"

#include <cmath>

float CommonFunc::GetDegree(eng::Vec3 v) {
    if (v.x == 0 && v.y == 0) return 0;
    // The turn that brings v onto +x, as an angle in [0, 360), folded above 180, negated.
    float turn = std::fmod(-std::atan2(v.y, v.x) * eng::kRad2Deg, 360.0f);
    if (turn < 0) turn += 360.0f;
    if (turn >= 360.0f) turn -= 360.0f;
    if (turn > 180.0f) turn -= 360.0f;
    return turn == 0 ? 0.0f : -turn;
}
