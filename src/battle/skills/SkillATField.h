#pragma once
// The AT field: a shield around the user that takes a fixed amount off every hit while it lasts.
// The fighter keeps the state; the instance is the visible shield.
#include <vector>

#include "battle/skills/Skill.h"

class SkillATField : public Skill {
public:
    float GetReduce(int lv) const override;
    float GetDuraion(int lv) const override;

    // {"DefaultReduce": 10, "ReduceLv": [...], "Duration": [...]}
    void Load(const nlohmann::json& values) override;

    float DefaultReduce = 0;
    std::vector<float> ReduceLv;
    std::vector<float> Duration;
};
