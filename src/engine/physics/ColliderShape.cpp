#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {
constexpr float kMinExtent = 0.001f;  // Box2D rejects degenerate polygons
// Boxes grow by this before the cheap test: far more than float rounding at arena sizes and than
// the distance below which Box2D calls two shapes touching, so no touching pair is ruled out.
constexpr float kBoundsMargin = 1e-3f;

// Bit for bit, so that -0 and NaN count as the values they are.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameBits(const Collider::Geometry& a, const Collider::Geometry& b) {
    return a.circle == b.circle && SameBits(a.halfSize, b.halfSize) && SameBits(a.radius, b.radius);
}
}  // namespace

void ColliderShape::Place(b2Vec2 position, float angle) {
    // Most shapes are not turned: sin and cos of (either) zero are known exactly.
    if (angle == 0.0f) {
        xf_.p = position;
        xf_.q.s = angle;
        xf_.q.c = 1.0f;
    } else {
        xf_.Set(position, angle);
    }
    if (isCircle_) {
        // Most shapes the trigger pass places: the circle's box as Box2D works it out, without the call.
        const b2Vec2 center = b2Mul(xf_, circle_.m_p);
        const float r = circle_.m_radius;
        bounds_.lowerBound = {center.x - r, center.y - r};
        bounds_.upperBound = {center.x + r, center.y + r};
    } else {
        poly_.ComputeAABB(&bounds_, xf_, 0);
    }
    bounds_.lowerBound -= b2Vec2(kBoundsMargin, kBoundsMargin);
    bounds_.upperBound += b2Vec2(kBoundsMargin, kBoundsMargin);
}

void ColliderShape::Build(const Collider::Geometry& g, Vec2 scale, Vec2 center) {
    isCircle_ = g.circle;
    if (g.circle) {
        circle_.m_radius = std::max(kMinExtent, g.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
        circle_.m_p = {center.x, center.y};
    } else {
        const float hx = std::max(kMinExtent, g.halfSize.x * std::fabs(scale.x));
        const float hy = std::max(kMinExtent, g.halfSize.y * std::fabs(scale.y));
        poly_.SetAsBox(hx, hy, {center.x, center.y}, 0.0f);
    }
}

ColliderShape ColliderShape::InBodyFrame(const Collider& c) {
    ColliderShape s;
    const Vec3 scale = c.gameObject().lossyScale();
    // A mirrored object (scale -1) mirrors the collider's offset too.
    s.Build(c.geometry(), scale.xy(), {c.offset.x * scale.x, c.offset.y * scale.y});
    s.Place({0, 0}, 0);
    return s;
}

ColliderShape ColliderShape::InWorld(const Collider& c) {
    ColliderShape s;
    s.Build(c.geometry(), c.gameObject().lossyScale().xy(), {0, 0});
    s.PlaceInWorld(c);
    return s;
}

void ColliderShape::PlaceInWorld(const Collider& c) {
    const GameObject& g = c.gameObject();
    const Vec2 center = g.TransformPointXY(c.offset);
    Place({center.x, center.y}, g.rotation() * kDeg2Rad);
}

void ColliderShape::FollowInWorld(const Collider& c) {
    const GameObject& g = c.gameObject();
    const uint32_t stamp = g.worldTransformStamp();
    const Collider::Geometry geometry = c.geometry();
    const bool sameSize = followed_ && SameBits(geometry, builtGeometry_);
    if (sameSize && stamp == placedStamp_ && SameBits(c.offset, placedOffset_)) return;
    const Vec3 scale = g.lossyScale();
    if (!sameSize || !SameBits(scale, builtScale_)) {
        Build(geometry, scale.xy(), {0, 0});
        builtGeometry_ = geometry;
        builtScale_ = scale;
    }
    PlaceInWorld(c);
    placedOffset_ = c.offset;
    placedStamp_ = stamp;
    followed_ = true;
}

bool ColliderShape::OverlapsExactly(const ColliderShape& other) const {
    if (isCircle_ && other.isCircle_) {
        // Two circles: the distance of their centres settles every pair but those within a hair
        // of touching, far cheaper than the general test. The hair is wide against float rounding
        // at any size, and the centres are worked out as the general test works them out.
        const b2Vec2 d = b2Mul(xf_, circle_.m_p) - b2Mul(other.xf_, other.circle_.m_p);
        const float distance2 = b2Dot(d, d);
        const float reach = circle_.m_radius + other.circle_.m_radius;
        const float hair = kBoundsMargin * std::max(1.0f, reach);
        const float inner = reach - hair, outer = reach + hair;
        if (inner > 0 && distance2 < inner * inner) return true;
        if (distance2 > outer * outer) return false;
    }
    return b2TestOverlap(&shape(), 0, &other.shape(), 0, xf_, other.xf_);
}

bool ColliderShape::Contains(Vec2 point) const { return shape().TestPoint(xf_, {point.x, point.y}); }

bool ColliderShape::RayCast(Vec2 p1, Vec2 p2, float& fraction, Vec2& normal) const {
    b2RayCastInput in;
    in.p1 = {p1.x, p1.y};
    in.p2 = {p2.x, p2.y};
    in.maxFraction = 1.0f;
    b2RayCastOutput out;
    if (!shape().RayCast(&out, in, xf_, 0)) return false;
    fraction = out.fraction;
    normal = {out.normal.x, out.normal.y};
    return true;
}

}  // namespace eng
