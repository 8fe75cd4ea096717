#pragma once
// The fart cloud. The instance a user drops is invisible and harmless: for a duration it drops
// a cloud at the user's current position every createTerm seconds. Each cloud is another
// instance of the same template; it lives lifeTime seconds and hurts the first enemy it touches.
#include <string>
#include <vector>

#include "battle/weapons/IWeaponCollider.h"
#include "battle/skills/Skill.h"

class WeaponCollider;

class SkillFart : public Skill, public IWeaponCollider {
public:
    float GetDamage(int lv) const override;
    float GetDuraion(int lv) const override;
    // Starts the dropper (the user has placed it and set its player).
    void RunSkill(int skillLv, PlayCharacter* character);
    // The dropper's sequence, stepping on the unscaled clock.
    eng::Task RunForce(eng::WeakRef<PlayCharacter> character, float time);
    // Makes this instance a cloud: visible, hurting, gone after lifeTime.
    void EnableEffect();
    void OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) override;

    // {"DefaultDamage", "DamageLv", "Duration", "createTerm", "lifeTime", "hitEffect": child,
    //  "collider": child with the relay}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    std::vector<float> Duration;
    float createTerm = 0.5f;
    float lifeTime = 1;

private:
    void DropCloud(PlayCharacter& user);
    void ShowCloud(bool show);

    std::string hitEffectPath_, colliderPath_;
    eng::WeakRef<eng::GameObject> hitEffect;
    eng::WeakRef<WeaponCollider> collider;
};
