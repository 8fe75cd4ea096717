/*
 * Flies a pooled projectile and settles what its contacts do. Throw and ThrowAndReturn store the
 * thrower, the impact and an attack id, and Update then turns or steers the object. Contacts come
 * in on two paths: its own trigger deals a direct hit in OnTriggerEnter, while the relay child's
 * report in OnColliderEvent ends the flight and may set off an explosion. Every ending goes
 * through ReturnToPool, which ignores a second call, so a timer and a contact may both ask for it.
 */
#include "battle/weapons/ThrowObject.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/Character.h"
#include "battle/effects/ModelTrail.h"
#include "battle/fighter/PlayAttackInfo.h"
#include "battle/weapons/WeaponCollider.h"
#include "battle/weapons/WeaponExplosionTrigger.h"
#include "battle/weapons/WeaponSound.h"
#include "battle/weapons/WeaponTargets.h"
#include "core/CommonFunc.h"
#include "core/InstancePool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace {
constexpr float kArrived = 0.3f;  // distance at which a returning throw turns or is home
}

void ThrowObject::Load(const nlohmann::json& values) {
    hitEffectPath_ = values.value("HitEffect", std::string());
    rotateGravity = values.value("rotateGravity", false);
    stopCollision = values.value("stopCollision", false);
    selfDestroyTime = values.value("selfDestroyTime", 0.0f);
    collisionDestroyTime = values.value("collisionDestroyTime", 0.0f);
    collisionEffect = values.value("collisionEffect", -1);
    wallDestroy = values.value("wallDestroy", true);
    isAnimaionType = values.value("isAnimaionType", false);
    colliderPath_ = values.value("collider", std::string());
}

// The relay is wired at creation: a projectile launched at point-blank range is touched in the
// first physics step after its launch, before it would have started.
void ThrowObject::Awake() {
    if (!hitEffectPath_.empty()) hitEffect_ = gameObject().FindChild(hitEffectPath_);
    if (!colliderPath_.empty())
        if (eng::GameObject* g = gameObject().FindChild(colliderPath_)) collider_ = g->GetComponent<WeaponCollider>();
    if (WeaponCollider* c = collider_.get()) c->SetReceiver(this);
    body_ = gameObject().GetComponent<eng::Rigidbody>();
    BindMessage("ThrowFinish", [this] { ThrowFinish(); });
}

// Every activation, each reuse from the pool included, starts clean.
void ThrowObject::OnEnable() {
    if (eng::GameObject* fx = hitEffect_.get()) fx->SetActive(false);
    if (WeaponCollider* c = collider_.get()) c->gameObject().SetLocalPosition({0, 0, 0});
    // Undoes the FreezeAll that HitFighter sets with stopCollision; otherwise a reused projectile
    // would hang where it was launched.
    if (eng::Rigidbody* b = body_.get()) b->SetConstraints(eng::Rigidbody::Constraints::None);
    ClearTrail();
    if (rotateGravity && body_) FaceVelocity();
    if (auto* s = gameObject().GetComponent<WeaponSound>()) WeaponSound::PlayEffect(s->ActiveSND);
    // The handle is kept so that HitFighter can stop this timer and put the delay after a hit in
    // its place.
    if (selfDestroyTime > 0) destroyTimer_ = StartCoroutine(SelfDestroy(selfDestroyTime));
}

void ThrowObject::Throw(Character* thrower, eng::Vec3 dir, Weapon::ImpactType impact, float power) {
    ClearTrail();
    player_ = thrower;
    impactType_ = impact;
    impactPower_ = power;
    // Without a thrower there is neither an attack id nor a push.
    if (!thrower) return;
    attackCount_ = thrower->AllocAttackCount();
    if (eng::Rigidbody* b = body_.get()) b->AddForce(dir.xy());
    if (isAnimaionType) {
        eng::Vec3 s = gameObject().localScale();
        // Mirrors the model through the sign of x: direction -1 gives -1, any other gives 1. Both
        // cases are written, so a reused projectile does not keep the side of its last throw.
        s.x = thrower->GetDirection() == -1 ? -1.0f : 1.0f;
        gameObject().SetLocalScale(s);
    }
}

void ThrowObject::ThrowAndReturn(Character* thrower, float speed, eng::Vec3 target, Character* returnTo,
                                 Weapon::ImpactType impact, float power) {
    ClearTrail();
    player_ = thrower;
    impactType_ = impact;
    impactPower_ = power;
    if (thrower) attackCount_ = thrower->AllocAttackCount();
    throwTarget_ = target;
    returnTarget_ = returnTo;
    throwSpeed_ = speed;
    // A pooled object may have ended its last flight on the way home, so the outward leg has to be
    // set again. Having a returnTarget_ is what makes Update steer.
    startReturn_ = false;
}

eng::Task ThrowObject::SelfDestroy(float waitTime) {
    co_await eng::Wait(waitTime);
    ReturnToPool();
}

void ThrowObject::ThrowFinish() {
    Character* thrower = player_.get();
    // Read before the pool takes it: going under the pool keeps local values, not world ones.
    WeaponCollider* relay = collider_.get();
    const eng::Vec3 at = relay ? relay->gameObject().position() : gameObject().position();
    ReturnToPool();
    if (auto* trigger = gameObject().GetComponent<WeaponExplosionTrigger>()) trigger->Explosion(thrower, at);
}

void ThrowObject::Update() {
    // The reference is weak and tested each frame: once the target is gone, the projectile is no
    // longer steered.
    if (returnTarget_) SteerHome();
    if (rotateGravity && body_) FaceVelocity();
}

void ThrowObject::SteerHome() {
    const eng::Vec3 here = gameObject().position();
    eng::Vec3 v;
    bool home = false;
    if (startReturn_) {
        v = returnTarget_->gameObject().position() - here;
        home = v.xy().Length() < kArrived;
    } else {
        v = throwTarget_ - here;
        // Only x and y count, so a difference in depth can't keep the projectile from arriving.
        // This frame's step still goes towards the turning point; the way back begins with the
        // next Update.
        if (v.xy().Length() < kArrived) {
            startReturn_ = true;
            if (Character* p = player_.get()) attackCount_ = p->AllocAttackCount();  // the way back may hit again
        }
    }
    // Normalized first, so the pace does not depend on the distance left. With throwSpeed_ 10 and
    // a frame of 0.02 s the step is 0.2, less than the 0.3 of kArrived.
    const eng::Vec2 step = v.xy().Normalized() * (world().time().deltaTime() * throwSpeed_);
    gameObject().SetPosition(here + eng::Vec3(step));
    // Done last, after the step of the frame that finds it home, since the object belongs to the
    // pool from here on.
    if (home) ReturnToPool();
}

// Dereferences body_ without a test, so callers check it first.
void ThrowObject::FaceVelocity() {
    const eng::Vec2 v = body_->velocity();
    rotTemp_ = {0, 0, CommonFunc::GetDegree(eng::Vec3(v))};
    gameObject().SetRotation(rotTemp_.z);
}

void ThrowObject::ClearTrail() {
    if (auto* trail = gameObject().GetComponent<ModelTrail>()) trail->Clear();
}

bool ThrowObject::Active() const { return isActiveAndEnabled() && gameObject().activeInHierarchy(); }

void ThrowObject::OnTriggerEnter(eng::Collider& other) {
    // Drops a contact that arrives after an earlier one has already sent the projectile back to
    // the pool.
    if (!Active()) return;
    eng::GameObject& hit = other.gameObject();
    if (WeaponTargets::EnemyFighter(hit, player_.get())) {
        HitFighter(hit);
        return;
    }
    // Passing true makes the ground count as well, unlike the relay's call in OnColliderEvent.
    if (WeaponTargets::PlaceWallEffect(hit, gameObject().position(), true)) AfterWall();
}

void ThrowObject::HitFighter(eng::GameObject& fighter) {
    Character* thrower = player_.get();
    // When the attack id is refused, the touch has no effect at all: no damage, sound, freeze or
    // new timer.
    if (!thrower->CheckAttackAvailable(attackCount_)) return;
    thrower->AttackPlayer(
        PlayAttackInfo{&fighter, PlayHitInfo{gameObject().position(), impactType_, impactPower_}});
    if (eng::GameObject* fx = hitEffect_.get()) fx->SetActive(true);
    if (stopCollision)
        if (eng::Rigidbody* b = body_.get()) b->SetConstraints(eng::Rigidbody::Constraints::FreezeAll);
    if (auto* s = gameObject().GetComponent<WeaponSound>()) WeaponSound::PlayEffect(s->HitSND);
    if (collisionDestroyTime > 0) {
        // From the hit on, collisionDestroyTime decides instead of the launch timer. With
        // selfDestroyTime 3 and collisionDestroyTime 0.5, a hit at 1 s ends the flight at 1.5 s,
        // and one at 2.9 s extends it to 3.4 s.
        destroyTimer_.Stop();
        StartCoroutine(SelfDestroy(collisionDestroyTime));  // not kept: a later hit starts another
    }
}

void ThrowObject::OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) {
    if (!gameObject().activeInHierarchy()) return;
    eng::GameObject& hit = collision.gameObject();
    if (WeaponTargets::EnemyFighter(hit, player_.get())) {
        // No attack id is checked and no direct hit is dealt on this path; without a
        // WeaponExplosionTrigger the contact just ends the flight. pos came in by value, so going
        // back to the pool first does not change where the explosion happens.
        Character* thrower = player_.get();
        ReturnToPool();
        if (auto* trigger = gameObject().GetComponent<WeaponExplosionTrigger>()) trigger->Explosion(thrower, pos);
        return;
    }
    // The relay ignores the ground; a wall contact never explodes.
    if (WeaponTargets::PlaceWallEffect(hit, pos, false)) AfterWall();
}

void ThrowObject::AfterWall() {
    if (returnTarget_) startReturn_ = true;  // turns back at once, keeping its attack id
    // This wins over the turn above: a returning throw comes back from a wall only if its template
    // sets wallDestroy to false, as the default is true.
    if (wallDestroy) ReturnToPool();
}

// Idempotent: a projectile that is already back must not stand twice in the pool's list.
void ThrowObject::ReturnToPool() {
    if (!gameObject().activeSelf()) return;
    // The thrower lets go of the projectile before the pool gets it and may hand it out again.
    if (Character* p = player_.get()) p->RemoveWeaonBullet(&gameObject());
    InstancePool::instance()->ReturnItem(&gameObject());
}
