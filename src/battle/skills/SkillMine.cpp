/*
 * RunSkill arms the mine and starts its expiry timer; from there it ends in one of two ways.
 * SelfDestroy runs out the duration and shows the expiry effect, while OnColliderEvent stops that
 * timer and starts Destroy. Both hide the child that carries the WeaponCollider, whose active
 * state doubles as the armed flag, and both finish in the pool.
 */
#include "battle/skills/SkillMine.h"

#include <nlohmann/json.hpp>

#include "battle/effects/ModelTrail.h"
#include "battle/fighter/PlayCharacter.h"
#include "battle/skills/SkillLevelValue.h"
#include "battle/weapons/WeaponCollider.h"
#include "battle/weapons/WeaponTargets.h"
#include "engine/physics/Collider.h"

void SkillMine::Load(const nlohmann::json& values) {
    Skill::Load(values);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = SkillLevelValue::ReadList(values, "DamageLv", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
    colliderPath_ = values.value("collider", std::string());
    damagePath_ = values.value("DamageEffect", std::string());
    destroyPath_ = values.value("DestroyEffect", std::string());
}

// Wired at creation: contact reports come before Start in a frame.
void SkillMine::Awake() {
    if (eng::GameObject* g = colliderPath_.empty() ? nullptr : gameObject().FindChild(colliderPath_))
        collider = g->GetComponent<WeaponCollider>();
    if (WeaponCollider* c = collider.get()) c->SetReceiver(this);
    if (!damagePath_.empty()) DamageEffect = gameObject().FindChild(damagePath_);
    if (!destroyPath_.empty()) DestroyEffect = gameObject().FindChild(destroyPath_);
}

float SkillMine::GetDamage(int lv) const { return SkillLevelValue::Percent(DefaultDamage, DamageLv, lv); }

float SkillMine::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }

// Without a WeaponCollider child the mine never counts as armed.
bool SkillMine::armed() const {
    WeaponCollider* c = collider.get();
    return c && c->gameObject().activeSelf() && gameObject().activeInHierarchy();
}

// A child that was not configured or not found is simply skipped, so both effects are optional.
void SkillMine::Show(const eng::WeakRef<eng::GameObject>& g, bool show) {
    if (eng::GameObject* o = g.get()) o->SetActive(show);
}

void SkillMine::ShowRelay(bool show) {
    if (WeaponCollider* c = collider.get()) c->gameObject().SetActive(show);
}

void SkillMine::RunSkill() {
    // A reused mine comes back with its trigger hidden and perhaps an effect still showing, so
    // every child is reset before the timer starts.
    ShowRelay(true);
    if (WeaponCollider* c = collider.get())
        if (auto* trail = c->gameObject().GetComponent<ModelTrail>()) trail->Clear();
    Show(DestroyEffect, false);
    Show(DamageEffect, false);
    destoryTimer = StartCoroutine(SelfDestroy(GetDuraion(skillLv)));
}

eng::Task SkillMine::SelfDestroy(float waitTime) {
    // With a duration of 5 the mine can hit for 5 s, then shows the expiry effect and returns at 7
    // s.
    co_await eng::Wait(waitTime);
    Show(DestroyEffect, true);
    ShowRelay(false);
    co_await eng::Wait(2);
    ReturnToPool();
}

eng::Task SkillMine::Destroy(float waitTime) {
    ShowRelay(false);
    co_await eng::Wait(waitTime);
    ReturnToPool();
}

void SkillMine::OnColliderEvent(eng::Collider& collision, eng::Vec3 /*pos*/) {
    if (!armed()) return;  // one victim: a report queued behind the first hit finds it disarmed
    PlayCharacter* user = player.get();
    eng::GameObject& hit = collision.gameObject();
    if (!WeaponTargets::EnemyFighter(hit, user)) return;
    Show(DamageEffect, true);
    // Otherwise a hit at 4.5 s of a 5 s duration would bring up the expiry effect at 5 s, while
    // the damage effect is still showing until 5.5 s.
    destoryTimer.Stop();
    // Started before SkillApply, so the mine is already disarmed while the user deals with the
    // hit.
    StartCoroutine(Destroy(1));
    user->SkillApply(&gameObject(), &hit);
    PlayHitSound();
}
