/*
 * Launches pooled projectiles when the attack event arrives. OnAttackStart picks the kind of
 * throw, TakeProjectile fetches and places the object, and LaunchDirection gives a unit vector
 * that is scaled by speed or distance. The spread launcher derived from this class uses the same
 * two helpers.
 */
#include "battle/weapons/WeaponThrow.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/fighter/Character.h"
#include "battle/match/TemplateShelf.h"
#include "battle/weapons/ThrowObject.h"
#include "core/InstancePool.h"
#include "engine/util/Log.h"

// The factor turns degrees into radians: 45 gives a slope of about 1, 0 gives 0, and the slope
// grows without bound towards 90.
float WeaponThrow::GetThrowDegree(float degree) { return std::tan(degree * 0.017453292f); }

void WeaponThrow::Load(const nlohmann::json& values) {
    Weapon::Load(values);
    WeaponType = static_cast<WeaponThrowType>(values.value("WeaponType", 0));
    Bullet = values.value("Bullet", std::string());
    muzzlePath_ = values.value("Muzzle", std::string());
    speed = values.value("speed", 0.0f);
    degree = values.value("degree", 0.0f);
    throwDisatance = values.value("throwDisatance", 0.0f);
}

void WeaponThrow::Awake() {
    Weapon::Awake();
    // With no Muzzle, or when the muzzle is gone, projectiles start at the weapon's own position.
    if (!muzzlePath_.empty()) muzzle_ = gameObject().FindChild(muzzlePath_);
}

// x is 1 or -1 before normalising, so angle 45 gives about (0.71, 0.71) facing right and (-0.71,
// 0.71) facing left. The angle only tilts the throw and cannot turn it backwards: 135 has the
// slope of -45.
eng::Vec3 WeaponThrow::LaunchDirection(float angle) const {
    const Character* owner = player();
    const float s = (owner && owner->GetDirection() == -1) ? -1.0f : 1.0f;
    const eng::Vec2 d = eng::Vec2(s, GetThrowDegree(angle)).Normalized();
    return {d.x, d.y, 0};
}

ThrowObject* WeaponThrow::TakeProjectile() {
    Character* owner = player();
    if (!owner || Bullet.empty()) return nullptr;
    eng::GameObject* item = InstancePool::instance()->GetItem(TemplateShelf::instance()->Get(Bullet));
    if (!item) return nullptr;
    auto* projectile = item->GetComponent<ThrowObject>();
    if (!projectile) {
        eng::Log::Error(fmt::format("weapon {}: projectile {} has no ThrowObject", weaponNo, Bullet));
        // The object has already left the pool, so it goes back before null is returned.
        InstancePool::instance()->ReturnItem(item);
        return nullptr;
    }
    eng::GameObject* muzzle = muzzle_.get();
    item->SetPosition(muzzle ? muzzle->position() : gameObject().position());
    owner->AddWeaonBullet(item);
    return projectile;
}

void WeaponThrow::OnAttackStart() {
    switch (WeaponType) {
        case WeaponThrowType::shuriken:
        case WeaponThrowType::bubble:
        case WeaponThrowType::bullet01:
            if (ThrowObject* p = TakeProjectile())
                p->Throw(player(), LaunchDirection(degree) * speed, impactType, impactPower);
            break;
        case WeaponThrowType::boomerang:
            if (ThrowObject* p = TakeProjectile()) {
                // The turning point is measured from the weapon, not the muzzle: at x 2, facing
                // right with degree 0 and throwDisatance 5, it lies at x 7.
                eng::Vec3 turn = gameObject().position() + LaunchDirection(degree) * throwDisatance;
                p->ThrowAndReturn(player(), speed, turn, player(), impactType, impactPower);
            }
            break;
        default:  // coin is the spread launcher's; anything else launches nothing
            break;
    }
}
