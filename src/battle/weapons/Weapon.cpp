#include "battle/weapons/Weapon.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/Character.h"
#include "battle/effects/EffectManager.h"
#include "battle/fighter/PlayAttackInfo.h"
#include "battle/weapons/WeaponCollider.h"
#include "battle/weapons/WeaponSound.h"
#include "battle/weapons/WeaponTargets.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"

void Weapon::Load(const nlohmann::json& values) {
    weaponNo = values.value("weaponNo", 0);
    DefaultDamage = values.value("DefaultDamage", 0.0f);
    DamageLv = values.value("DamageLv", std::vector<float>{});
    impactType = static_cast<ImpactType>(values.value("impactType", 0));
    impactPower = values.value("impactPower", 0.0f);
    colliderPath_ = values.value("collider", std::string());
    if (DamageLv.empty()) eng::Log::Error(fmt::format("weapon {}: empty DamageLv", weaponNo));
}

// The relay is wired at creation rather than at the first frame: contact reports come before
// Start in a frame, so a swing that begins with an enemy already inside the blade would
// otherwise lose that contact.
void Weapon::Awake() {
    if (!colliderPath_.empty())
        if (eng::GameObject* g = gameObject().FindChild(colliderPath_)) collider_ = g->GetComponent<WeaponCollider>();
    if (TakesRelayHits())
        if (WeaponCollider* c = collider_.get()) c->SetReceiver(this);
    BindMessage("OnWeaponStart", [this] { OnWeaponStart(); });
    BindMessage("OnWeaponFinish", [this] { OnWeaponFinish(); });
    BindMessage("OnAttackStart", [this] { OnAttackStart(); });
    BindMessage("OnAttackFinish", [this] { OnAttackFinish(); });
}

void Weapon::SetPlayerInfo(Character* character) { player_ = character; }

// Each activation is one swing, with an attack id of its own.
void Weapon::OnEnable() {
    if (Character* p = player_.get()) attackCount_ = p->AllocAttackCount();
}

float Weapon::GetDamage(int lv) const {
    if (DamageLv.empty()) return DefaultDamage;
    const int count = static_cast<int>(DamageLv.size());
    const int l = (lv >= 1 && lv <= count) ? lv : 1;
    return DefaultDamage * (DamageLv[l - 1] * 0.01f);
}

void Weapon::PlayStartSound() {
    if (auto* s = gameObject().GetComponent<WeaponSound>()) WeaponSound::PlayEffect(s->ActiveSND);
}

void Weapon::OnColliderEvent(eng::Collider& collision, eng::Vec3 pos) {
    eng::GameObject& other = collision.gameObject();
    Character* owner = player_.get();
    if (WeaponTargets::EnemyFighter(other, owner)) {
        if (!owner->CheckAttackAvailable(attackCount_)) return;
        owner->AttackPlayer(PlayAttackInfo{&other, PlayHitInfo{pos, impactType, impactPower}});
        if (auto* s = gameObject().GetComponent<WeaponSound>()) WeaponSound::PlayEffect(s->HitSND);
        return;
    }
    // Not an enemy: an own-team fighter carries a fighter tag, so it gets no wall effect either.
    WeaponTargets::PlaceWallEffect(other, pos, false);
}

void Weapon::OnWeaponFinish() {
    gameObject().SetActive(false);
    if (Character* p = player_.get()) p->AttackFinish();
}
