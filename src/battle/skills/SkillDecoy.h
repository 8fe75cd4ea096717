#pragma once
// The decoy: the next hit on the user is swallowed; a figure stays where the user was and the
// user reappears 2 units up with a damage bonus. The fighter keeps the state and takes the
// instance only when the decoy is spent; the instance goes back to the pool 1 s later.
#include <string>
#include <vector>

#include "battle/skills/Skill.h"
#include "engine/util/Math.h"

class SkillDecoy : public Skill {
public:
    float GetDamage(int lv) const override;
    float GetDuraion(int lv) const override;
    // Puts the move effect where the user reappeared.
    void SetMoveEffect(eng::Vec3 pos);

    // {"DefaultDamage", "DamageLv", "Duration", "decoy": child, "moveEffect": child}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    // The activation sound, then the figure and the move effect.
    void OnEnable() override;

    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    std::vector<float> Duration;

private:
    std::string decoyPath_, moveEffectPath_;
    eng::WeakRef<eng::GameObject> decoy;
    eng::WeakRef<eng::GameObject> moveEffect;
};
