// The battle fighter's swings, the one-hit rule of attack ids, damage and being hit.
#include <cmath>

#include "battle/fighter/AICharacter.h"
#include "battle/effects/EffectManager.h"
#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/PlayCharacter.h"
#include "battle/weapons/Weapon.h"
#include "core/UIMessageProcess.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {

// Cuts toward zero, so 7.9 becomes 7 and -7.9 becomes -7.
int Whole(float v) { return static_cast<int>(std::trunc(v)); }

void PlayClip(eng::GameObject* model, Character::NinjaAnimType type) {
    if (!model) return;
    if (auto* anim = model->GetComponent<NinjaAnimation>()) anim->Play(static_cast<int>(type));
}

}  // namespace

// Opens a new id, counting from 1. It stays open until its first CheckAttackAvailable or the next
// SetReady.
int PlayCharacter::AllocAttackCount() {
    ++AttackCount;
    attackCheck[AttackCount] = AttackCount;
    return AttackCount;
}

// Asking uses the id up: the first call for id 5 returns true, a second one false. Ids that were
// not handed out also give false, so call this only when a hit is about to land.
bool PlayCharacter::CheckAttackAvailable(int attackCount) { return attackCheck.erase(attackCount) == 1; }

// False only while an active weapon is playing its clip. A fighter without a weapon or clip gets
// true, and Attack then checks for the weapon itself.
bool PlayCharacter::IsAttackEnable() {
    eng::GameObject* w = weapon.get();
    auto* clip = weaponClip.Of(w);
    return !(clip && w->activeInHierarchy() && clip->isPlaying());
}

void PlayCharacter::Attack() {
    if (!Acting() || isDie || !IsAttackEnable()) return;
    eng::GameObject* w = weapon.get();
    if (!w) return;
    PlayClip(PlayerModel.get(), NinjaAnimType::attack);
    w->SetActive(true);
    if (auto* clip = weaponClip.Of(w)) {
        clip->Stop();
        clip->Play();
    }
    if (auto* wc = w->GetComponent<Weapon>()) wc->PlayStartSound();
}

// Ends the extra damage of a double jump or decoy together with the fire effect that shows it.
void PlayCharacter::AttackFinish() {
    if (damageBonus <= 0) return;
    damageBonus = 0;
    ReturnFireEffect();
}

// Adds up the damage of one hit and hands it to the struck fighter. The double jump part is spent
// by the first hit, while damageBonus counts for further hits until AttackFinish.
void PlayCharacter::AttackPlayer(const PlayAttackInfo& info) {
    int d = Whole(Damage);
    if (setDoubleJump) {
        // The duration is stopped because the state it would end is over already.
        skillRelease.Stop();
        setDoubleJump = false;
        IFighterSkills::Numbers n;
        if (SkillNumbers(SkillType::DOUBLEJUMP, n)) d += Whole(n.damage);
    }
    if (damageBonus >= 0) d += damageBonus;
    eng::GameObject* target = info.hitObject;
    if (auto* struck = target ? target->GetComponent<PlayCharacter>() : nullptr)
        struck->Attacked(this, static_cast<float>(d), info.hitInfo);
    ReportHit();
}

void PlayCharacter::ReportHit() {
    if (IFighterProgress* p = Progress()) {
        p->UpdateDailyMissionRecord(DailyMissionType::hitEnemy, 1);
        p->UpdateAchievementRecord(AchieveType::HitEnemy, 1);
    }
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::UpdateMissionNotify});
}

// The order of the steps decides the result: the field lowers the damage, a decoy then avoids the
// hit altogether, and the tutorial limit comes before anything is shown or subtracted.
void PlayCharacter::Attacked(Character* attacker, float damage, const PlayHitInfo& hitInfo) {
    if (!Acting() || isDie) return;
    if (setAtField) {
        IFighterSkills::Numbers n;
        const int reduce = SkillNumbers(SkillType::AT_FIELD, n) ? Whole(n.reduce) : 0;
        damage -= static_cast<float>(reduce);
        eng::Log::Info("ATField " + std::to_string(reduce) + " " + std::to_string(Whole(damage)));
    }
    if (setDecoy) {
        EscapeWithDecoy();
        return;
    }
    IFighterProgress* progress = Progress();
    // In the tutorial side 0 takes no more hits below 30 percent. With an initHP of 100, a hit at
    // 29 is dropped, but one at 30 still lands.
    if (progress && progress->IsTutorialState() && playerID == 0 && currentHP / initHP * 100.0f < 30.0f) return;
    if (eng::GameObject* fx = EffectManager::instance()->GetEffect(EffectManager::EffectType::Hit)) {
        fx->SetParent(gameObject().parent());
        fx->SetPosition(hitInfo.hitPoint);
    }
    eng::Vec3 numberAt = gameObject().position();
    numberAt.y += 0.5f;
    if (IFighterDisplay* d = Display()) d->SetDamageUI(attacker ? attacker->GetTeam() : 1, damage, numberAt);
    // A hit the field absorbs fully, such as 12 less 15, still shows its effect and number, but
    // costs no hit points and gives no knock-back.
    if (damage <= 0) return;
    PlayClip(PlayerModel.get(), NinjaAnimType::hit);
    currentHP -= damage;
    RefreshHPBar();
    if (IFighterMatch* m = Match()) m->SetHPUI(playerID, false);
    if (currentHP <= 0) {
        KnockOut(hitInfo);
    } else if (IFighterMatch* m = Match()) {
        m->AttackPlayer();
    }
    // Comes after KnockOut, which sets the velocity to zero and would wipe out the knock-back.
    AddKnockBack(hitInfo);
}

void PlayCharacter::KnockOut(const PlayHitInfo& hitInfo) {
    currentHP = 0;
    // Set before the match is told, so the fighter already counts as knocked out during GameEnd.
    isDie = true;
    PlayClip(PlayerModel.get(), NinjaAnimType::die);
    GameEndReady();
    if (IFighterMatch* m = Match()) m->GameEnd(this, playerID);
    if (objectRigidobody2d) {
        // Sideways movement is locked while the body can still move vertically.
        objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::FreezePositionX);
        objectRigidobody2d->SetVelocity({0, 0});
    }
    if (PlayerModel)
        PlayerModel->SetLocalScale({gameObject().position().x < hitInfo.hitPoint.x ? 1.0f : -1.0f, 1, 1});
    if (skillUIIndex >= 0)
        if (IFighterDisplay* d = Display()) d->UnlinkBattleModeSkill(skillUIIndex);
}

// Spends the decoy in place of the hit. The decoy object must be placed before the fighter moves
// up by 2, because it takes the fighter's position at that moment; LateUpdate brings the fighter
// back if the jump leaves the arena.
void PlayCharacter::EscapeWithDecoy() {
    setDecoy = false;
    skillRelease.Stop();
    IFighterSkills* skills = Skills();
    eng::GameObject* decoy = skills ? PlaceSkillInArena(SkillType::DECOY) : nullptr;
    if (decoy) skills->DestroyLater(decoy);
    eng::Vec3 p = gameObject().position();
    p.y += 2.0f;
    gameObject().SetPosition(p);
    if (decoy) skills->SetMoveEffect(decoy, p);
    IFighterSkills::Numbers n;
    damageBonus = SkillNumbers(SkillType::DECOY, n) ? Whole(n.damage) : 0;
    HoldFireEffect();
}

void PlayCharacter::GameEndReady() {
    isSkillEnable = false;
    if (AIEnable)
        if (auto* ai = gameObject().GetComponent<AICharacter>()) ai->SetEnable(false, false, false);
    // A cooldown left running would set isSkillEnable to true again at its end. SetStart is what
    // allows the skill for the next round.
    skillUseTimer.Stop();
    skillUseTimer = {};
}

// Thorns work once: the first enemy touched takes the damage, and the item and its duration end
// with it. The hit has an impact power of 0.
void PlayCharacter::EnemyContact(Character& other) {
    auto* enemy = dynamic_cast<PlayCharacter*>(&other);
    if (!setThorns || !enemy) return;
    IFighterSkills::Numbers n;
    const int damage = SkillNumbers(SkillType::THORNS, n) ? Whole(n.damage) : 0;
    ReturnHeldSkill(setThorns);
    skillRelease.Stop();
    PlayHitInfo hit;
    hit.hitPoint = gameObject().position();
    hit.impactType = Weapon::ImpactType::CollisionReverse;
    hit.impactPower = 0;
    enemy->Attacked(this, static_cast<float>(damage), hit);
}
