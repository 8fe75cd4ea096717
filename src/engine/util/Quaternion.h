#pragma once
// Rotations made from Euler angles (degrees; z, then x, then y), blended component-wise.
#include <cmath>

#include "engine/util/Math.h"

namespace eng {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Euler(Vec3 degrees) {
        const Vec3 h = degrees * (kDeg2Rad * 0.5f);
        const float cx = std::cos(h.x), sx = std::sin(h.x), cy = std::cos(h.y), sy = std::sin(h.y);
        const float cz = std::cos(h.z), sz = std::sin(h.z);
        // y * x * z: z is applied first.
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    // Component-wise blend, normalised (t clamped to 0..1).
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        t = Clamp01(t);
        // Take the nearer of b and -b so the blend goes the short way round.
        const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        const float s = dot < 0 ? -1.0f : 1.0f;
        Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                     a.w + (s * b.w - a.w) * t};
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion{};
    }
    Vec3 Rotate(Vec3 v) const {
        const Vec3 u{x, y, z};
        auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
        const Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
    // The turn about z that this rotation gives the x axis, in degrees (what a 2D transform shows).
    float ZDegrees() const {
        const Vec3 xAxis = Rotate({1, 0, 0});
        return std::atan2(xAxis.y, xAxis.x) * kRad2Deg;
    }
};

}  // namespace eng
