#pragma once
// The fire ring: carried around its user for a duration, it hurts every enemy each time that
// enemy enters it.
#include <string>
#include <vector>

#include "battle/weapons/IWeaponCollider.h"
#include "battle/skills/Skill.h"

class WeaponCollider;

class SkillFireRing : public Skill, public IWeaponCollider {
public:
    float GetDamage(int lv) const override;
    float GetDuraion(int lv) const override;
    // Starts the ring's lifetime (the user has placed it on itself and set its player).
    void RunSkill();
    void OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) override;

    // {"DefaultDamage", "DamageLv", "Duration", "collier": child with the relay}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    std::vector<float> Duration;

private:
    std::string colliderPath_;
    eng::WeakRef<WeaponCollider> collier;
    eng::Coroutine destoryTimer;
};
