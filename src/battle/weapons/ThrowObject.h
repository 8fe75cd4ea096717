#pragma once
// A thrown projectile from the object pool. Straight and spread throws are pushed once by a
// force and fly as bodies; a returning throw steers itself to a turning point and back to its
// thrower. It damages the first enemy fighter its own trigger touches (one hit per attack id),
// may explode when its relay child touches an enemy, reacts to walls and the ground, and goes
// back to the pool when its time is up, on a wall, or when it has come home.
#include <string>

#include "battle/weapons/IWeaponCollider.h"
#include "battle/weapons/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

class Character;
class WeaponCollider;
namespace eng {
class Rigidbody;
}

class ThrowObject : public eng::Component, public IWeaponCollider {
public:
    void Throw(Character* thrower, eng::Vec3 dir, Weapon::ImpactType impact, float power);
    void ThrowAndReturn(Character* thrower, float speed, eng::Vec3 target, Character* returnTo,
                        Weapon::ImpactType impact, float power);
    // Ends the projectile at once (a projectile clip may raise it), exploding where it carries one.
    void ThrowFinish();
    // Waits waitTime seconds of scaled time, then gives the projectile back.
    virtual eng::Task SelfDestroy(float waitTime);

    void OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) override;

    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    int attackCount() const { return attackCount_; }
    bool startReturn() const { return startReturn_; }
    Character* player() const { return player_.get(); }

    // Template values.
    bool rotateGravity = false;
    bool stopCollision = false;
    float selfDestroyTime = 0;
    float collisionDestroyTime = 0;
    int collisionEffect = -1;  // an effect kind; read by nothing
    bool wallDestroy = true;
    bool isAnimaionType = false;

private:
    bool Active() const;
    void HitFighter(eng::GameObject& fighter);
    // After a wall (or, for the own trigger, ground) contact: turn back, and end on walls.
    void AfterWall();
    void ReturnToPool();
    void ClearTrail();
    void SteerHome();
    void FaceVelocity();

    std::string hitEffectPath_, colliderPath_;
    eng::WeakRef<eng::GameObject> hitEffect_;
    eng::WeakRef<WeaponCollider> collider_;
    eng::WeakRef<eng::Rigidbody> body_;
    eng::WeakRef<Character> player_;
    eng::Vec3 throwTarget_{};
    eng::WeakRef<Character> returnTarget_;
    bool startReturn_ = false;
    float throwSpeed_ = 0;
    int attackCount_ = 0;
    Weapon::ImpactType impactType_ = Weapon::ImpactType::None;
    float impactPower_ = 0;
    eng::Vec3 rotTemp_{};
    eng::Coroutine destroyTimer_;
};
