/*
 * Loads the decoy's damage and duration tables and looks after two optional child objects, the
 * decoy and its move effect. Load stores their paths, Awake resolves them, so it has to run later,
 * and each activation switches both on.
 */
#include "battle/skills/SkillDecoy.h"

#include <nlohmann/json.hpp>

#include "battle/skills/SkillLevelValue.h"

void SkillDecoy::Load(const nlohmann::json& values) {
    Skill::Load(values);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = SkillLevelValue::ReadList(values, "DamageLv", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
    decoyPath_ = values.value("decoy", std::string());
    moveEffectPath_ = values.value("moveEffect", std::string());
}

void SkillDecoy::Awake() {
    if (!decoyPath_.empty()) decoy = gameObject().FindChild(decoyPath_);
    if (!moveEffectPath_.empty()) moveEffect = gameObject().FindChild(moveEffectPath_);
}

void SkillDecoy::OnEnable() {
    Skill::OnEnable();
    // Done on every activation, so a reused instance shows both children even if they were
    // switched off during its last use.
    if (eng::GameObject* m = moveEffect.get()) m->SetActive(true);
    if (eng::GameObject* d = decoy.get()) d->SetActive(true);
}

float SkillDecoy::GetDamage(int lv) const { return SkillLevelValue::Percent(DefaultDamage, DamageLv, lv); }

float SkillDecoy::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }

// Moves only the effect; without one the call does nothing.
void SkillDecoy::SetMoveEffect(eng::Vec3 pos) {
    if (eng::GameObject* m = moveEffect.get()) m->SetPosition(pos);
}
