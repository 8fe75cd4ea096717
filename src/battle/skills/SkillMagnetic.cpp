/*
 * Reads a whole-number power list and looks it up by level, without a base value or percentage.
 */
#include "battle/skills/SkillMagnetic.h"

#include <nlohmann/json.hpp>

#include "battle/skills/SkillLevelValue.h"

void SkillMagnetic::Load(const nlohmann::json& values) {
    Skill::Load(values);
    Power = SkillLevelValue::ReadIntList(values, "Power", "SkillMagnetic");
}

int SkillMagnetic::GetPower(int lv) const { return SkillLevelValue::Entry(Power, lv); }
