#pragma once
// Base of every weapon: damage by level, the hit on a fighter or a wall, the four swing events
// raised by the weapon's clip, and the swing sound. A melee weapon hits through the trigger
// relay (WeaponCollider) of one of its children; throwing kinds launch projectiles instead.
#include <string>
#include <vector>

#include "battle/weapons/IWeaponCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Character;
class WeaponCollider;

class Weapon : public eng::Component, public IWeaponCollider {
public:
    // Knock-back kind of a hit.
    enum class ImpactType { None = 0, CollisionReverse = 1, Up = 2, Bottom = 3, Horizontal = 4 };

    int GetWeaponNo() const { return weaponNo; }
    void SetPlayerInfo(Character* character);
    Character* player() const { return player_.get(); }
    int attackCount() const { return attackCount_; }

    // DefaultDamage x (DamageLv[l - 1] x 0.01), where a level outside the list counts as level 1.
    float GetDamage(int lv) const;
    void PlayStartSound();

    // The hit reported by the relay.
    void OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) override;
    // Clip events.
    virtual void OnWeaponStart() {}
    virtual void OnWeaponFinish();
    virtual void OnAttackStart() {}
    virtual void OnAttackFinish() {}

    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;

    // Template values.
    int weaponNo = 0;
    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    ImpactType impactType = ImpactType::None;
    float impactPower = 0;

protected:
    WeaponCollider* collider() const { return collider_.get(); }
    // Whether the weapon takes hits through its own relay (throwing kinds do not).
    virtual bool TakesRelayHits() const { return true; }

private:
    std::string colliderPath_;
    eng::WeakRef<WeaponCollider> collider_;
    eng::WeakRef<Character> player_;
    int attackCount_ = 0;
};
