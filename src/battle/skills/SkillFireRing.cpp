/*
 * Keeps a ring alive for its level's duration and passes contacts with enemy fighters to the
 * user's SkillApply. The WeaponCollider child reports to OnColliderEvent, while SelfDestroy ends
 * the ring.
 */
#include "battle/skills/SkillFireRing.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/PlayCharacter.h"
#include "battle/skills/SkillLevelValue.h"
#include "battle/weapons/WeaponCollider.h"
#include "battle/weapons/WeaponTargets.h"
#include "engine/physics/Collider.h"

void SkillFireRing::Load(const nlohmann::json& values) {
    Skill::Load(values);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = SkillLevelValue::ReadList(values, "DamageLv", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
    // The key is spelled "collier" here; under any other spelling the path stays empty and the
    // ring gets no contact reports.
    colliderPath_ = values.value("collier", std::string());
}

// Wired at creation: contact reports come before Start in a frame.
void SkillFireRing::Awake() {
    if (eng::GameObject* g = colliderPath_.empty() ? nullptr : gameObject().FindChild(colliderPath_))
        collier = g->GetComponent<WeaponCollider>();
    if (WeaponCollider* c = collier.get()) c->SetReceiver(this);
}

float SkillFireRing::GetDamage(int lv) const { return SkillLevelValue::Percent(DefaultDamage, DamageLv, lv); }

float SkillFireRing::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }

// Takes no level, so SkillManager calls SetPlayerInfo with it just before.
void SkillFireRing::RunSkill() { destoryTimer = StartCoroutine(SelfDestroy(GetDuraion(skillLv))); }

void SkillFireRing::OnColliderEvent(eng::Collider& collision, eng::Vec3 /*pos*/) {
    if (!gameObject().activeInHierarchy()) return;
    PlayCharacter* user = player.get();
    eng::GameObject& hit = collision.gameObject();
    if (!WeaponTargets::EnemyFighter(hit, user)) return;
    // Unlike a cloud or a mine, the ring is not spent by a hit and can report the next enemy.
    user->SkillApply(&gameObject(), &hit);
    PlayHitSound();
}
