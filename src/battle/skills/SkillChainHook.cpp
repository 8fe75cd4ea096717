/*
 * Runs the hook as one timed sequence. RunSkill resets the chain, works out the duration, pauses
 * both fighters for it and starts ThrowChain, which lengthens the chain, deals the hit, drags the
 * target in and returns the hook to the pool. The chain's length is kept in the width of the
 * sprite, which both phases read and write.
 */
#include "battle/skills/SkillChainHook.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/PlayCharacter.h"
#include "battle/skills/SkillLevelValue.h"
#include "core/CommonFunc.h"
#include "core/TimeManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Log.h"

namespace {
constexpr float kStep = 0.016666f;

float PlanarDistance(const PlayCharacter& a, const PlayCharacter& b) {
    return eng::Vec2::Distance(a.gameObject().position().xy(), b.gameObject().position().xy());
}
}  // namespace

void SkillChainHook::Load(const nlohmann::json& values) {
    Skill::Load(values);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = SkillLevelValue::ReadList(values, "DamageLv", OwnerName());
    ThrowSpeed = values.value("ThrowSpeed", 2.0f);
    if (!(ThrowSpeed > 0)) {
        // A chain that never moves would hold both fighters frozen for ever.
        eng::Log::Error(OwnerName() + ": ThrowSpeed must be above 0; 2 is used");
        ThrowSpeed = 2;
    }
    itemPath_ = values.value("Item", std::string());
}

void SkillChainHook::Awake() {
    if (eng::GameObject* g = itemPath_.empty() ? nullptr : gameObject().FindChild(itemPath_))
        Item = g->GetComponent<eng::SpriteRenderer>();
    // Must follow the sprite lookup; without a sprite the length is 0.
    restLength_ = chainLength();
}

float SkillChainHook::GetDamage(int lv) const { return SkillLevelValue::Percent(DefaultDamage, DamageLv, lv); }

float SkillChainHook::chainLength() const {
    eng::SpriteRenderer* r = Item.get();
    return r ? r->size().x : 0.0f;
}

void SkillChainHook::SetChainLength(float x) {
    if (eng::SpriteRenderer* r = Item.get()) r->SetSize({x, r->size().y});
}

void SkillChainHook::RunSkill(int lv, PlayCharacter* character, PlayCharacter* target) {
    skillLv = lv;
    player = character;
    // A reused hook starts from the chain's resting length, not from where its last pull ended.
    SetChainLength(restLength_);
    const eng::Vec3 u = character->gameObject().position();
    const eng::Vec3 t = target->gameObject().position();
    const eng::Vec3 distance{t.x - u.x, t.y - u.y, 0};
    // Growing at ThrowSpeed for half of this time covers the gap less 0.2. With distance 5.2,
    // chain 1 and speed 2, time is 4 / 1 = 4 s; in the 2 s out phase the chain grows from 1 to 5.
    const float time = (distance.Length() - 0.2f - chainLength()) / (ThrowSpeed * 0.5f);
    character->SetPause(time);
    target->SetPause(time);
    StartCoroutine(ThrowChain(character, target, time, distance));
}

eng::Task SkillChainHook::ThrowChain(eng::WeakRef<PlayCharacter> character, eng::WeakRef<PlayCharacter> target,
                                     float time, eng::Vec3 distance) {
    // Each phase may take half of the pause. For a target closer than the chain plus 0.2 the time
    // is negative, so the first out step already lands the hit.
    const float limit1 = time * 0.5f;
    const float limit2 = time * 0.5f;
    const float speed = ThrowSpeed;
    // The planar Euler angles of a z turn read as a vector have no direction, so the turn
    // brings the hook (reset by its user) onto the throw's angle.
    gameObject().SetRotation(gameObject().rotation() + CommonFunc::GetDegree(distance));
    float waited = 0;
    double noted = TimeManager::instance()->GetScaledGameTime();
    co_await eng::Wait(kStep);
    while (true) {  // out
        if (!character || !target) break;
        // Steps use the scaled time that really passed, not kStep, so a late wake-up does not slow
        // the chain.
        const double now = TimeManager::instance()->GetScaledGameTime();
        const float dt = now - noted;
        noted = now;
        waited += dt;
        SetChainLength(chainLength() + dt * speed);
        // Running out of time lands the hit as well, so a target that the chain has not quite
        // reached is still hurt and pulled.
        if (PlanarDistance(*target, *character) < chainLength() || waited > limit1) {
            PlayHitInfo hit;
            hit.hitPoint = target->gameObject().position();
            hit.impactType = Weapon::ImpactType::None;
            hit.impactPower = 0;
            target->Attacked(character.get(), GetDamage(skillLv), hit);
            // From here on distance is a unit direction, because the pull multiplies it by the
            // wanted length.
            distance = eng::Vec3(distance.xy().Normalized());
            waited = 0;
            co_await eng::Wait(kStep);
            break;
        }
        co_await eng::Wait(kStep);
    }
    // If either fighter vanished in the out phase, this loop is skipped.
    while (character && target) {  // pull
        const double now = TimeManager::instance()->GetScaledGameTime();
        const float dt = now - noted;
        noted = now;
        waited += dt;
        // Shortens the current gap rather than the chain: from 5 apart, a 0.02 s step at speed 2
        // gives 4.96. The target is then placed that far from the hook along the throw.
        const float len = PlanarDistance(*target, *character) - dt * speed;
        SetChainLength(len);
        target->gameObject().SetPosition(gameObject().position() + distance * len);
        // Without a sprite the length reads 0, so the pull ends after one step.
        if (chainLength() < 1 || waited > limit2) break;
        co_await eng::Wait(kStep);
    }
    // Every way out of the loops ends here, so the hook goes back even when a fighter is gone.
    ReturnToPool();
}
