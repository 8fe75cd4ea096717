#pragma once
// The force: pushes the target away from the user once every ForceTerm seconds for a duration.
#include <vector>

#include "battle/skills/Skill.h"

class SkillForce : public Skill {
public:
    float GetPower(int lv) const;
    float GetDuraion(int lv) const override;
    void RunSkill(int skillLv, PlayCharacter* character, PlayCharacter* target);
    // Steps on the unscaled clock, which runs on while the battle is paused: after a pause the
    // pushes catch up one per step.
    eng::Task RunForce(eng::WeakRef<PlayCharacter> character, eng::WeakRef<PlayCharacter> target, float time);

    // {"defaultPower": 150, "Power": [...], "Duration": [...], "ForceTerm": 0.5}
    void Load(const nlohmann::json& values) override;

    float defaultPower = 0;
    std::vector<float> Power;
    std::vector<float> Duration;
    float ForceTerm = 0;
};
