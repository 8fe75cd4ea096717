#pragma once
// One hit: where it landed (world space) and the knock-back it carries.
#include "battle/weapons/Weapon.h"
#include "engine/util/Math.h"

struct PlayHitInfo {
    eng::Vec3 hitPoint;
    Weapon::ImpactType impactType = Weapon::ImpactType::None;
    float impactPower = 0;
};
