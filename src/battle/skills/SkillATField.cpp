/*
 * Loads the shield's reduction and duration numbers and answers them by level through
 * SkillLevelValue.
 */
#include "battle/skills/SkillATField.h"

#include <nlohmann/json.hpp>

#include "battle/skills/SkillLevelValue.h"

void SkillATField::Load(const nlohmann::json& values) {
    // Comes first because OwnerName() below is built from skillType, which the base Load sets.
    Skill::Load(values);
    DefaultReduce = values.value("DefaultReduce", 0.0f);
    ReduceLv = SkillLevelValue::ReadList(values, "ReduceLv", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
}

float SkillATField::GetReduce(int lv) const { return SkillLevelValue::Percent(DefaultReduce, ReduceLv, lv); }

float SkillATField::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }
