/*
 * Runs one coroutine that accumulates game time and sets a push on the target each time ForceTerm
 * has passed, until the duration is over or the target is gone. Either way the instance then
 * returns to the pool.
 */
#include "battle/skills/SkillForce.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/fighter/PlayCharacter.h"
#include "battle/skills/SkillLevelValue.h"
#include "core/TimeManager.h"

namespace {
constexpr float kStep = 0.016666f;
}

void SkillForce::Load(const nlohmann::json& values) {
    Skill::Load(values);
    defaultPower = values.value("defaultPower", 0.0f);
    Power = SkillLevelValue::ReadList(values, "Power", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
    // Without this key ForceTerm is 0, and every step on which time has advanced pushes.
    ForceTerm = values.value("ForceTerm", 0.0f);
}

float SkillForce::GetPower(int lv) const { return SkillLevelValue::Percent(defaultPower, Power, lv); }

float SkillForce::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }

void SkillForce::RunSkill(int lv, PlayCharacter* character, PlayCharacter* target) {
    skillLv = lv;
    player = character;
    StartCoroutine(RunForce(character, target, GetDuraion(skillLv)));
}

eng::Task SkillForce::RunForce(eng::WeakRef<PlayCharacter> /*character*/, eng::WeakRef<PlayCharacter> target,
                               float time) {
    // Starts at 0, so the first push comes only after a full ForceTerm.
    float sinceForce = 0;
    float sinceStart = 0;
    double noted = TimeManager::instance()->GetGameTime();
    co_await eng::Wait(kStep);
    while (target) {
        const double now = TimeManager::instance()->GetGameTime();
        const float dt = now - noted;
        noted = now;
        sinceForce += dt;
        sinceStart += dt;
        if (sinceForce > ForceTerm) {
            sinceForce -= ForceTerm;
            // Fractions are cut off: a defaultPower of 150 at 33 percent gives 49.5, and the push
            // uses 49.
            const float power = std::trunc(GetPower(skillLv));
            // Measured afresh for each push from this object's own position, in the xy plane only.
            const eng::Vec2 away = (target->gameObject().position() - gameObject().position()).xy().Normalized();
            target->SetForce(away * power);
        }
        if (sinceStart > time) break;
        co_await eng::Wait(kStep);
    }
    ReturnToPool();
}
