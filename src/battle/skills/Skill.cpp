/*
 * Holds what the skill kinds share: checked loading of the common template values, the activation
 * and hit sounds, the user and level, and the way back to the pool. A derived Load calls this one
 * first and then reads its own values.
 */
#include "battle/skills/Skill.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/PlayCharacter.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillSound.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

// A missing key takes its default, but one of the wrong JSON type throws. An unknown skillType is
// logged and an unknown impactType silently ignored; both keep their earlier value.
void Skill::Load(const nlohmann::json& values) {
    const int kind = values.value("skillType", 0);
    if (kind < 0 || kind > static_cast<int>(SkillType::THORNS)) {
        eng::Log::Error("Skill: unknown skillType " + std::to_string(kind));
    } else {
        skillType = static_cast<SkillType>(kind);
    }
    CoolTime = values.value("CoolTime", 0);
    if (CoolTime < 0) CoolTime = 0;
    const int impact = values.value("impactType", 0);
    if (impact >= 0 && impact <= static_cast<int>(Weapon::ImpactType::Horizontal))
        impactType = static_cast<Weapon::ImpactType>(impact);
    impactPower = values.value("impactPower", 0.0f);
}

void Skill::OnEnable() {
    if (auto* s = gameObject().GetComponent<SkillSound>()) SkillSound::Play(s->ActiveSND);
}

void Skill::SetPlayerInfo(PlayCharacter* character, int lv) {
    player = character;
    skillLv = lv;
}

// SelfDestroy is virtual, so a kind that overrides it also changes what happens here.
void Skill::Destroy() { StartCoroutine(SelfDestroy(1)); }

eng::Task Skill::SelfDestroy(float waitTime) {
    co_await eng::Wait(waitTime);
    ReturnToPool();
}

void Skill::ReturnToPool() { SkillManager::instance()->ReturnSkillItem(&gameObject()); }

void Skill::PlayHitSound() {
    if (auto* s = gameObject().GetComponent<SkillSound>()) SkillSound::Play(s->HitSND);
}

std::string Skill::OwnerName() const { return "skill " + std::to_string(static_cast<int>(skillType)); }
