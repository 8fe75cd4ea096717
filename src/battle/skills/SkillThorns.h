#pragma once
// The thorns: the first enemy the user bumps into while they last takes damage. The fighter keeps
// the state; the instance is the visible thorns.
#include <vector>

#include "battle/skills/Skill.h"

class SkillThorns : public Skill {
public:
    float GetDamage(int lv) const override;
    float GetDuraion(int lv) const override;

    // {"DefaultDamage": 10, "DamageLv": [...], "Duration": [...]}
    void Load(const nlohmann::json& values) override;

    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    std::vector<float> Duration;
};
