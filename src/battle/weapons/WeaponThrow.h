#pragma once
// A weapon that launches projectiles from its clip's attack event: straight throws
// (shuriken, bubble, bullet01) pushed once by a force, and the boomerang that flies to a
// turning point and back to its thrower. Its hits come from its projectiles only.
#include <string>

#include "battle/weapons/Weapon.h"
#include "engine/util/Math.h"

class ThrowObject;

class WeaponThrow : public Weapon {
public:
    enum class WeaponThrowType { shuriken = 0, bubble = 1, bullet01 = 2, coin = 3, boomerang = 4 };

    // tan(degree x 0.017453292): the slope of a launch direction degree degrees above the horizontal.
    static float GetThrowDegree(float degree);
    // The unit launch direction at angle degrees, mirrored to the owner's facing.
    eng::Vec3 LaunchDirection(float angle) const;

    void OnAttackStart() override;
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    // Template values.
    WeaponThrowType WeaponType = WeaponThrowType::shuriken;
    std::string Bullet;  // the projectile template; its objects are pooled by its name
    float speed = 0;
    float degree = 0;
    float throwDisatance = 0;

protected:
    // A throwing weapon's hits come from its projectiles, never through a relay of its own.
    bool TakesRelayHits() const override { return false; }
    // Takes a projectile from the pool, places it at the muzzle and reports it to the owner.
    ThrowObject* TakeProjectile();

private:
    std::string muzzlePath_;
    eng::WeakRef<eng::GameObject> muzzle_;
};
