/*
 * Reads a base damage and two per-level lists, then answers damage as a percentage of the base and
 * duration as a plain list entry, both through SkillLevelValue.
 */
#include "battle/skills/SkillDoubleJump.h"

#include <nlohmann/json.hpp>

#include "battle/skills/SkillLevelValue.h"

void SkillDoubleJump::Load(const nlohmann::json& values) {
    Skill::Load(values);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = SkillLevelValue::ReadList(values, "DamageLv", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
}

float SkillDoubleJump::GetDamage(int lv) const { return SkillLevelValue::Percent(DefaultDamage, DamageLv, lv); }

float SkillDoubleJump::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }
