#pragma once
// The mine: left where its user was, it hurts the first enemy that touches it and goes off, or
// expires after its duration (an expiry effect shows for 2 s, during which it hurts nobody).
#include <string>
#include <vector>

#include "battle/weapons/IWeaponCollider.h"
#include "battle/skills/Skill.h"

class WeaponCollider;

class SkillMine : public Skill, public IWeaponCollider {
public:
    float GetDamage(int lv) const override;
    float GetDuraion(int lv) const override;
    // Arms the mine (the user has placed it and set its player).
    void RunSkill();
    // Expiry: after waitTime the expiry effect and no trigger; back to the pool 2 s later.
    eng::Task SelfDestroy(float waitTime) override;
    using Skill::Destroy;
    // Gone off: the trigger hidden at once; back to the pool waitTime later.
    eng::Task Destroy(float waitTime);
    void OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) override;
    bool armed() const;

    // {"DefaultDamage", "DamageLv", "Duration", "collider": child with the relay (and trail),
    //  "DamageEffect": child, "DestroyEffect": child}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    std::vector<float> Duration;

private:
    void ShowRelay(bool show);
    static void Show(const eng::WeakRef<eng::GameObject>& g, bool show);

    std::string colliderPath_, damagePath_, destroyPath_;
    eng::WeakRef<WeaponCollider> collider;
    eng::WeakRef<eng::GameObject> DamageEffect;
    eng::WeakRef<eng::GameObject> DestroyEffect;
    eng::Coroutine destoryTimer;
};
