/*
 * One class plays two roles. RunSkill turns an instance into a hidden dropper whose RunForce
 * coroutine calls DropCloud at intervals; each drop takes another instance from SkillManager and
 * makes it a cloud with EnableEffect. A cloud gets its contacts through the WeaponCollider child,
 * which reports to OnColliderEvent. Both roles end by handing their instance back to the pool, so
 * each role sets its visibility afresh when it starts.
 */
#include "battle/skills/SkillFart.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/PlayCharacter.h"
#include "battle/skills/SkillLevelValue.h"
#include "battle/skills/SkillManager.h"
#include "battle/weapons/WeaponCollider.h"
#include "battle/weapons/WeaponTargets.h"
#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"

namespace {
constexpr float kStep = 0.016666f;
}

void SkillFart::Load(const nlohmann::json& values) {
    Skill::Load(values);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = SkillLevelValue::ReadList(values, "DamageLv", OwnerName());
    Duration = SkillLevelValue::ReadList(values, "Duration", OwnerName());
    createTerm = values.value("createTerm", 0.5f);
    lifeTime = values.value("lifeTime", 1.0f);
    hitEffectPath_ = values.value("hitEffect", std::string());
    colliderPath_ = values.value("collider", std::string());
}

// Wired at creation: contact reports come before Start in a frame, and a cloud dropped onto an
// enemy is touched in the first step after it appears.
void SkillFart::Awake() {
    if (!hitEffectPath_.empty()) hitEffect = gameObject().FindChild(hitEffectPath_);
    if (eng::GameObject* g = colliderPath_.empty() ? nullptr : gameObject().FindChild(colliderPath_))
        collider = g->GetComponent<WeaponCollider>();
    if (WeaponCollider* c = collider.get()) c->SetReceiver(this);
}

float SkillFart::GetDamage(int lv) const { return SkillLevelValue::Percent(DefaultDamage, DamageLv, lv); }

float SkillFart::GetDuraion(int lv) const { return SkillLevelValue::Entry(Duration, lv); }

// Switches only the two children and leaves the instance itself active, because a hidden dropper
// still has its sequence to run.
void SkillFart::ShowCloud(bool show) {
    if (eng::GameObject* fx = hitEffect.get()) fx->SetActive(show);
    if (WeaponCollider* c = collider.get()) c->gameObject().SetActive(show);
}

void SkillFart::RunSkill(int lv, PlayCharacter* character) {
    ShowCloud(false);  // the dropper itself never hits
    skillLv = lv;
    setDamage = GetDamage(skillLv);
    StartCoroutine(RunForce(character, GetDuraion(skillLv)));
}

eng::Task SkillFart::RunForce(eng::WeakRef<PlayCharacter> character, float time) {
    // With createTerm 0.5 and a first step of 0.02 s, sinceCloud reaches 0.52, a cloud drops and
    // 0.02 is carried over. Keeping the remainder stops the interval from drifting.
    float sinceCloud = createTerm;  // the first cloud drops at the first step
    float sinceStart = 0;
    double noted = TimeManager::instance()->GetGameTime();
    co_await eng::Wait(kStep);
    // The user is held weakly and tested before every step, so a user destroyed meanwhile ends the
    // loop and the dropper still returns to the pool.
    while (character) {
        const double now = TimeManager::instance()->GetGameTime();
        const float dt = now - noted;
        noted = now;
        sinceCloud += dt;
        sinceStart += dt;
        if (sinceCloud > createTerm) {
            sinceCloud -= createTerm;
            DropCloud(*character);
        }
        // Tested after the drop, so the step that passes the duration can still leave one last
        // cloud.
        if (sinceStart > time) break;
        co_await eng::Wait(kStep);
    }
    ReturnToPool();
}

void SkillFart::DropCloud(PlayCharacter& user) {
    eng::GameObject* cloud = SkillManager::instance()->CreateSkillItem(SkillType::FART);
    auto* fart = cloud ? cloud->GetComponent<SkillFart>() : nullptr;
    if (!fart) return;
    // The cloud becomes a sibling of the user, not its child, so it stays behind when the user
    // moves on.
    cloud->SetParent(user.gameObject().parent());
    cloud->SetPosition(user.gameObject().position());
    fart->SetPlayerInfo(&user, skillLv);
    fart->EnableEffect();
}

void SkillFart::EnableEffect() {
    ShowCloud(true);
    StartCoroutine(SelfDestroy(lifeTime));
}

void SkillFart::OnColliderEvent(eng::Collider& collision, eng::Vec3 /*pos*/) {
    if (!gameObject().activeInHierarchy()) return;  // already spent in this round of reports
    PlayCharacter* user = player.get();
    eng::GameObject& hit = collision.gameObject();
    if (!WeaponTargets::EnemyFighter(hit, user)) return;
    if (eng::GameObject* fx = hitEffect.get())
        if (auto* clip = fx->GetComponent<eng::Animation>()) {
            clip->Stop();
            clip->Play();
        }
    // SkillApply may already have handed the cloud back, which is why activeSelf is tested before
    // returning it.
    user->SkillApply(&gameObject(), &hit);
    // One victim per cloud, whatever the user made of the hit.
    if (gameObject().activeSelf()) ReturnToPool();
    PlayHitSound();
}
