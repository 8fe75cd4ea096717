/*
 * Reads the thorns' damage and duration from the skill's JSON and answers both per level;
 * SkillLevelValue does the list reading and the level lookup, so the getters depend on Load having
 * run.
 */
#include "battle/skills/SkillThorns.h"

#include <nlohmann/json.hpp>

#include "battle/skills/SkillLevelValue.h"

void SkillThorns::Load(const nlohmann::json& values) {
    Skill::Load(values);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = SkillLevelValue::ReadList(values, "DamageLv", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
}

float SkillThorns::GetDamage(int lv) const { return SkillLevelValue::Percent(DefaultDamage, DamageLv, lv); }

float SkillThorns::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }
