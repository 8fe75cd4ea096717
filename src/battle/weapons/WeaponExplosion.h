#pragma once
// An explosion: its trigger volume hurts at most one enemy fighter of the thrower, for a
// limited time, and the object removes itself after its own time.
#include <string>

#include "battle/weapons/Weapon.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Character;
namespace eng {
class Collider;
}

class WeaponExplosion : public eng::Component {
public:
    void SetPlayer(Character* player);
    bool destroyed() const { return destroyed_; }

    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // Template values.
    float selfDestroyTime = 0;
    float hitEnableTime = 0;
    Weapon::ImpactType impactType = Weapon::ImpactType::None;
    float impactPower = 0;
    eng::AudioClip sound;

private:
    eng::Task DestroyAfter(float seconds);
    eng::Task DisableHitAfter(float seconds);

    eng::WeakRef<eng::Collider> collider_;
    eng::WeakRef<Character> player_;
    bool destroyed_ = false;
};
