#pragma once
// The double jump: the user jumps at once and its next landed hit deals extra damage. The fighter
// keeps the state; the instance is the jump's visual, back in the pool 1 s later.
#include <vector>

#include "battle/skills/Skill.h"

class SkillDoubleJump : public Skill {
public:
    float GetDamage(int lv) const override;
    float GetDuraion(int lv) const override;

    // {"DefaultDamage": 10, "DamageLv": [...], "Duration": [...]}
    void Load(const nlohmann::json& values) override;

    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    std::vector<float> Duration;
};
