#pragma once
// Told by a trigger relay (WeaponCollider) that something entered its volume.
#include "engine/util/Math.h"

namespace eng {
class Collider;
}

class IWeaponCollider {
public:
    virtual ~IWeaponCollider() = default;
    // collision: the other object's collider; pos: the fixed point the relay reports.
    virtual void OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) = 0;
};
