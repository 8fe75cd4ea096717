/*
 * Runs one explosion from arming to removal. SetPlayer stores the thrower, enables the trigger
 * volume and starts up to two independent timers: one destroys the object, the other only disables
 * the volume. OnTriggerEnter hands the first enemy fighter to the thrower's AttackPlayer, and
 * destroyed_ turns later ones away.
 */
#include "battle/weapons/WeaponExplosion.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/Character.h"
#include "battle/fighter/PlayAttackInfo.h"
#include "battle/weapons/WeaponSound.h"
#include "battle/weapons/WeaponTargets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

void WeaponExplosion::Load(const nlohmann::json& values) {
    selfDestroyTime = values.value("selfDestroyTime", 0.0f);
    hitEnableTime = values.value("hitEnableTime", 0.0f);
    impactType = static_cast<Weapon::ImpactType>(values.value("impactType", 0));
    impactPower = values.value("impactPower", 0.0f);
    if (auto it = values.find("sound"); it != values.end()) sound = eng::AudioClip::FromJson(*it);
}

// The trigger volume is on the explosion's own object, so its reports reach this component.
void WeaponExplosion::Awake() { collider_ = gameObject().GetComponent<eng::Collider>(); }

// A time of zero or less starts no timer, so the volume or the object then stays as it is. With
// hitEnableTime 0.3 and selfDestroyTime 2, fighters can be struck for 0.3 seconds while the object
// lasts 2.
void WeaponExplosion::SetPlayer(Character* player) {
    player_ = player;
    if (eng::Collider* c = collider_.get()) c->SetEnabled(true);
    if (selfDestroyTime > 0) StartCoroutine(DestroyAfter(selfDestroyTime));
    if (hitEnableTime > 0) StartCoroutine(DisableHitAfter(hitEnableTime));
    destroyed_ = false;
    WeaponSound::PlayEffect(sound);
}

eng::Task WeaponExplosion::DestroyAfter(float seconds) {
    co_await eng::Wait(seconds);
    world().Destroy(&gameObject());
}

eng::Task WeaponExplosion::DisableHitAfter(float seconds) {
    co_await eng::Wait(seconds);
    if (eng::Collider* c = collider_.get()) c->SetEnabled(false);
}

void WeaponExplosion::OnTriggerEnter(eng::Collider& other) {
    Character* thrower = player_.get();
    eng::GameObject& hit = other.gameObject();
    // EnemyFighter gives null for a null thrower, so thrower is set from here on.
    if (!WeaponTargets::EnemyFighter(hit, thrower)) return;
    if (destroyed_) {
        eng::Log::Info("hit 2222 True");
        return;
    }
    // Means that the one hit is spent, not that the object is gone.
    destroyed_ = true;
    thrower->AttackPlayer(
        PlayAttackInfo{&hit, PlayHitInfo{gameObject().position(), impactType, impactPower}});
}
