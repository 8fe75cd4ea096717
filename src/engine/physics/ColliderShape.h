#pragma once
// Box2D shapes of a collider: in its body's frame (for fixtures) and in world space (for the
// trigger overlap tests and ray casts). Internal to the physics folder.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/util/Math.h"

namespace eng {

class ColliderShape {
public:
    // The shape around the collider's object origin, scaled by the object's world scale.
    static ColliderShape InBodyFrame(const Collider& c);
    // The same shape placed on the collider's object's world transform.
    static ColliderShape InWorld(const Collider& c);
    // InWorld into this shape, kept for one collider from step to step: built again only when the
    // collider's size or its object's scale changed, and placed again only when the object's world
    // transform or the collider's offset changed.
    void FollowInWorld(const Collider& c);

    const b2Shape& shape() const { return isCircle_ ? static_cast<const b2Shape&>(circle_) : poly_; }
    const b2Transform& transform() const { return xf_; }
    bool Overlaps(const ColliderShape& other) const {
        // Most pairs are far apart: their boxes settle it before the exact (and costly) distance test.
        return b2TestOverlap(bounds_, other.bounds_) && OverlapsExactly(other);
    }
    bool Contains(Vec2 point) const;
    // Fraction along p1..p2 of the first crossing and its normal; false when the segment misses.
    bool RayCast(Vec2 p1, Vec2 p2, float& fraction, Vec2& normal) const;

private:
    bool OverlapsExactly(const ColliderShape& other) const;
    void Build(const Collider::Geometry& g, Vec2 scale, Vec2 center);
    void Place(b2Vec2 position, float angle);
    void PlaceInWorld(const Collider& c);

    b2PolygonShape poly_;
    b2CircleShape circle_;
    bool isCircle_ = false;
    b2Transform xf_;
    b2AABB bounds_;  // the placed shape's box, a little loose, to rule pairs out cheaply
    // What FollowInWorld last built and placed the shape from.
    bool followed_ = false;
    Collider::Geometry builtGeometry_;
    Vec3 builtScale_;
    Vec2 placedOffset_;
    uint32_t placedStamp_ = 0;
};

}  // namespace eng
