#pragma once
// Base of every skill object. A skill template carries its kind's numbers (cooldown, knock-back,
// per-level damage and durations); the fighter takes instances from the skill pool, places and
// starts them, and each instance goes back to the pool when its work is done.
#include "battle/skills/SkillType.h"
#include "battle/weapons/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"

class PlayCharacter;

class Skill : public eng::Component {
public:
    float GetPlayerDamage() const { return setDamage; }
    SkillType GetSkillType() const { return skillType; }
    int GetCoolTime() const { return CoolTime; }
    Weapon::ImpactType GetImpactType() const { return impactType; }
    float GetImpactPower() const { return impactPower; }
    PlayCharacter* GetPlayer() const { return player.get(); }
    int GetSkillLv() const { return skillLv; }

    void SetPlayerInfo(PlayCharacter* character, int lv);
    // Back to the pool 1 s of scaled time later.
    void Destroy();
    // Waits waitTime seconds of scaled time, then goes back to the pool.
    virtual eng::Task SelfDestroy(float waitTime);

    // The per-level numbers; a kind without one of them answers 0.
    virtual float GetDamage(int /*lv*/) const { return 0; }
    virtual float GetDuraion(int /*lv*/) const { return 0; }
    virtual float GetReduce(int /*lv*/) const { return 0; }

    // {"skillType": 1, "CoolTime": 5, "impactType": 0, "impactPower": 0}
    void Load(const nlohmann::json& values) override;
    // Every activation (a new copy, a reused one, a dropped cloud) plays the activation sound.
    void OnEnable() override;

protected:
    void ReturnToPool();
    void PlayHitSound();
    // The name used in log lines about this kind's template values.
    std::string OwnerName() const;

    SkillType skillType = SkillType::NONE;
    int CoolTime = 0;
    Weapon::ImpactType impactType = Weapon::ImpactType::None;
    float impactPower = 0;
    eng::WeakRef<PlayCharacter> player;
    int skillLv = 0;
    float setDamage = 0;
};
