#pragma once
// A skill component with whole-number power per level and no kind of its own: nothing uses it
// yet.
#include <vector>

#include "battle/skills/Skill.h"

class SkillMagnetic : public Skill {
public:
    int GetPower(int lv) const;

    // {"Power": [1, 2, ...]}
    void Load(const nlohmann::json& values) override;

    std::vector<int> Power;
};
