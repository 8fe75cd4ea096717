// The battle fighter's skills: their start by kind, the states they leave on the fighter, the
// cooldown and duration sequences, and the freeze, hit-stop and force hooks skills use.
#include <cmath>

#include "battle/effects/EffectManager.h"
#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/PlayCharacter.h"
#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace {

// Wait between two steps of the timed sequences, about a sixtieth of a second. It sets how often
// they look at the clock, not how long they last.
constexpr float kSequenceStep = 0.016666f;

int Whole(float v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

// Level of the character now in play, so it changes with the relay. Without a valid character it
// is 0.
int PlayCharacter::CurrentSkillLv() const {
    const GamePlayCharacterInfo* info = CurrentInfo();
    return info ? info->skillLv : 0;
}

// False means there is no skill system or no numbers for this kind and level; callers then use 0
// or add nothing.
bool PlayCharacter::SkillNumbers(SkillType kind, IFighterSkills::Numbers& out) {
    IFighterSkills* skills = Skills();
    return skills && skills->GetSkillNumbers(kind, CurrentSkillLv(), out);
}

// UseSkill does not test this itself, so ask here before calling it.
bool PlayCharacter::IsSkillEanble() { return !isDie && isSkillEnable; }

void PlayCharacter::UseSkill() {
    const GamePlayCharacterInfo* info = CurrentInfo();
    if (info && info->skillNo > 0) UseSkill(static_cast<SkillType>(info->skillNo), info->skillLv);
}

// Starts a skill by kind. Leaving with return means no cooldown begins, so a skill without a
// target or item can be tried again at once; leaving with break goes on to the cooldown below.
void PlayCharacter::UseSkill(SkillType type, int lv) {
    IFighterSkills* skills = Skills();
    if (!skills) return;
    IFighterSkills::Numbers n;
    switch (type) {
        case SkillType::CHAINHOOK:
        case SkillType::FORCE: {
            IFighterMatch* m = Match();
            Character* target = m ? m->GetEnemy(this, playerID) : nullptr;
            // The target is looked up before the item is created, so no item is left over when
            // there is no enemy.
            if (!target) return;
            eng::GameObject* item = PlaceSkillAtFighter(type);
            if (!item) return;
            if (type == SkillType::CHAINHOOK) item->SetLocalRotation(0);
            skills->RunSkill(item, type, lv, *this, target);
            break;
        }
        case SkillType::FIRERING: {
            eng::GameObject* item = PlaceSkillAtFighter(type);
            if (!item) return;
            item->SetLocalPosition({0, 0, 0});
            item->SetLocalScale({1, 1, 1});
            skills->RunSkill(item, type, lv, *this, nullptr);
            break;
        }
        case SkillType::FART:
        case SkillType::MINE: {
            eng::GameObject* item = PlaceSkillInArena(type);
            if (!item) return;
            skills->RunSkill(item, type, lv, *this, nullptr);
            break;
        }
        case SkillType::DOUBLEJUMP:
            UseDoubleJump(lv);
            return;  // its cooldown starts inside
        // These three kinds run no item script here. They leave a state on the fighter that
        // Attacked or EnemyContact reads later, and that SkillReleaseRoutine ends when its time is
        // up.
        case SkillType::DECOY:
            UseDecoy(lv);
            break;
        case SkillType::AT_FIELD:
            UseHeldSkill(type, lv, setAtField);
            break;
        case SkillType::THORNS:
            UseHeldSkill(type, lv, setThorns);
            break;
        default:
            return;
    }
    if (skills->GetSkillNumbers(type, lv, n)) StartCoolTime(n.coolTime);
}

// The item becomes a child of the fighter and moves along with it. Skills() is used unchecked, so
// the caller must have made sure that it is there.
eng::GameObject* PlayCharacter::PlaceSkillAtFighter(SkillType kind) {
    eng::GameObject* item = Skills()->CreateSkillItem(kind);
    if (!item) return nullptr;
    item->SetParent(&gameObject());
    item->SetPosition(gameObject().position());
    return item;
}

// The item becomes a sibling of the fighter and stays where it was placed when the fighter moves
// on. The same precondition on Skills() holds.
eng::GameObject* PlayCharacter::PlaceSkillInArena(SkillType kind) {
    eng::GameObject* item = Skills()->CreateSkillItem(kind);
    if (!item) return nullptr;
    item->SetParent(gameObject().parent());
    item->SetPosition(gameObject().position());
    return item;
}

void PlayCharacter::UseDoubleJump(int lv) {
    IFighterSkills* skills = Skills();
    eng::GameObject* item = PlaceSkillInArena(SkillType::DOUBLEJUMP);
    // Without an item there is no jump, no state and no cooldown.
    if (!item) return;
    skills->DestroyLater(item);
    IFighterSkills::Numbers n;
    skills->GetSkillNumbers(SkillType::DOUBLEJUMP, lv, n);
    setDoubleJump = true;
    StartSkillRelease(SkillType::DOUBLEJUMP, n.duration);
    if (objectRigidobody2d) {
        eng::Vec2 v = objectRigidobody2d->velocity();
        // A fall is stopped first, so that it does not eat up the lift: (3, -8) becomes (3, 0),
        // while a rising (3, 2) is kept.
        if (v.y < 0) objectRigidobody2d->SetVelocity({v.x, 0});
        objectRigidobody2d->AddForce({0, 400});
    }
    StartCoolTime(n.coolTime);
    // Raises the damage of hits until AttackFinish clears it. It does not end with the duration,
    // which only clears setDoubleJump.
    damageBonus = Whole(n.damage);
    HoldFireEffect();
}

// Arms the state and places nothing yet. The decoy object appears when a hit arrives and Attacked
// calls EscapeWithDecoy; if none comes in time, the state simply lapses.
void PlayCharacter::UseDecoy(int lv) {
    IFighterSkills::Numbers n;
    if (!Skills()->GetSkillNumbers(SkillType::DECOY, lv, n)) return;
    setDecoy = true;
    StartSkillRelease(SkillType::DECOY, n.duration);
}

// Serves both the field and the thorns: held is the member to fill, and that member being set is
// what marks the state as on.
void PlayCharacter::UseHeldSkill(SkillType kind, int lv, eng::WeakRef<eng::GameObject>& held) {
    // A state still held from an earlier use goes back first, so no instance is left behind.
    ReturnHeldSkill(held);
    eng::GameObject* item = PlaceSkillAtFighter(kind);
    if (!item) return;
    held = item;
    IFighterSkills::Numbers n;
    Skills()->GetSkillNumbers(kind, lv, n);
    StartSkillRelease(kind, n.duration);
}

// Turns the touch of a skill item into a hit on another fighter. It goes through Attacked, so the
// field, decoy and tutorial rules apply to skills as they do to weapons.
void PlayCharacter::SkillApply(eng::GameObject* skill, eng::GameObject* hit) {
    IFighterSkills* skills = Skills();
    IFighterSkills::Hit h;
    if (!skills || !skill || !hit || !skills->GetSkillHit(skill, CurrentSkillLv(), h)) return;
    // Other kinds deal no damage by this path.
    if (h.kind != SkillType::FIRERING && h.kind != SkillType::FART && h.kind != SkillType::MINE) return;
    if (auto* struck = hit->GetComponent<PlayCharacter>()) {
        PlayHitInfo info;
        info.hitPoint = hit->position();
        info.impactType = static_cast<Weapon::ImpactType>(h.impactType);
        info.impactPower = h.impactPower;
        struck->Attacked(this, static_cast<float>(Whole(h.damage)), info);
    }
    if (h.kind == SkillType::FART) skills->ReturnSkillItem(skill);  // one hit per cloud
}

// The timers stop before the states are cleared, so no old sequence can end a state begun later.
// isSkillEnable is left alone: after a cooldown is cut short here, the skill stays blocked until
// SetStart allows it.
void PlayCharacter::ResetSkillStates() {
    skillRelease.Stop();
    skillUseTimer.Stop();
    setDoubleJump = false;
    setDecoy = false;
    damageBonus = 0;
    ReturnFireEffect();
    ReturnHeldSkill(setAtField);
    ReturnHeldSkill(setThorns);
}

void PlayCharacter::ReturnHeldSkill(eng::WeakRef<eng::GameObject>& held) {
    eng::GameObject* item = held.get();
    held.reset();
    // A round reset may have pooled it already and another fighter may hold it now: only an
    // instance still carried by this fighter is ours to return.
    if (item && item->parent() == &gameObject())
        if (IFighterSkills* skills = Skills()) skills->ReturnSkillItem(item);
}

void PlayCharacter::HoldFireEffect() {
    // An effect from an earlier bonus goes back first; overwriting the reference would leave it on
    // the fighter with nobody to return it.
    ReturnFireEffect();
    eng::GameObject* fx = EffectManager::instance()->GetEffect(EffectManager::EffectType::Fire);
    if (!fx) return;
    fx->SetParent(&gameObject());
    fx->SetPosition(gameObject().position());
    fireEffect = fx;
}

void PlayCharacter::ReturnFireEffect() {
    eng::GameObject* fx = fireEffect.get();
    fireEffect.reset();  // forgotten before it goes back, so it goes back once
    if (fx) EffectManager::instance()->ReturnEffect(fx);
}

// A new cooldown replaces a running one, so two sequences never write the same UI slot and flag.
void PlayCharacter::StartCoolTime(int coolTime) {
    skillUseTimer.Stop();
    skillUseTimer = StartCoroutine(CoolTimeRoutine(coolTime));
}

// Blocks the skill, moves the display from 1 down to 0 and then allows the skill again. With a
// cooldown of 10, the display stands at 0.75 after 2.5 seconds. A cooldown of 0 skips the loop and
// allows the skill at once.
eng::Task PlayCharacter::CoolTimeRoutine(int coolTime) {
    isSkillEnable = false;
    const float total = static_cast<float>(coolTime);
    float elapsed = 0;
    if (IFighterDisplay* d = Display()) d->SetSkillCoolTime(playerID, skillUIIndex, 1);
    double noted = TimeManager::instance()->GetGameTime();
    while (elapsed < total) {
        co_await eng::Wait(kSequenceStep);
        const double now = TimeManager::instance()->GetGameTime();
        // Adds the time that really passed between two looks at the clock, so a late frame does
        // not lengthen the cooldown.
        elapsed += now - noted;
        noted = now;
        if (IFighterDisplay* d = Display()) d->SetSkillCoolTime(playerID, skillUIIndex, (total - elapsed) / total);
    }
    // The last step usually overshoots the total and leaves a value just below 0, so the display
    // is set to exactly 0 here.
    if (IFighterDisplay* d = Display()) d->SetSkillCoolTime(playerID, skillUIIndex, 0);
    isSkillEnable = true;
    // Stands last because it drops the handle of the sequence that is running.
    skillUseTimer = {};
}

void PlayCharacter::StartSkillRelease(SkillType kind, float duration) {
    // One duration at a time: an older one must never end a newer state.
    skillRelease.Stop();
    skillRelease = StartCoroutine(SkillReleaseRoutine(kind, duration));
}

// Ends the one state its kind stands for. Flags are cleared, while held items go back to the skill
// system.
eng::Task PlayCharacter::SkillReleaseRoutine(SkillType kind, float duration) {
    co_await eng::Wait(duration);
    switch (kind) {
        case SkillType::DOUBLEJUMP: setDoubleJump = false; break;
        case SkillType::DECOY: setDecoy = false; break;
        case SkillType::AT_FIELD: ReturnHeldSkill(setAtField); break;
        case SkillType::THORNS: ReturnHeldSkill(setThorns); break;
        default: break;
    }
}

// A new freeze replaces the running one.
void PlayCharacter::SetPause(float time) {
    pauseTimer.Stop();
    // The stopped sequence will not reach its own step that puts the body back, so this is done
    // before the new one starts.
    if (objectRigidobody2d && !objectRigidobody2d->simulated()) objectRigidobody2d->SetSimulated(true);
    pauseTimer = StartCoroutine(PauseRoutine(time));
}

// Takes the body out of the simulation and gives it back its velocity afterwards, so the fighter
// continues on its course. It is timed with GetScaledGameTime, whereas the hit-stop and the
// cooldown use GetGameTime.
eng::Task PlayCharacter::PauseRoutine(float time) {
    eng::Rigidbody* body = objectRigidobody2d;
    if (!body) co_return;
    const eng::Vec2 velocity = body->velocity();
    body->SetSimulated(false);
    float elapsed = 0;
    double noted = TimeManager::instance()->GetScaledGameTime();
    // The test comes before the wait and asks for more than the given time, so even a time of 0
    // holds the body for one step.
    while (!(elapsed > time)) {
        co_await eng::Wait(kSequenceStep);
        const double now = TimeManager::instance()->GetScaledGameTime();
        elapsed += now - noted;
        noted = now;
    }
    body->SetSimulated(true);
    body->SetVelocity(velocity);
}

void PlayCharacter::DamageImpact(float time) {
    impactTimer.Stop();
    impactTimer = StartCoroutine(ImpactRoutine(time));
}

// Holds the clips and the body together for a moment, checking the clock every frame. Unlike
// PauseRoutine it does not store the velocity, and a time of 0 ends without a wait.
eng::Task PlayCharacter::ImpactRoutine(float time) {
    SetAnimSpeed(0);
    if (objectRigidobody2d) objectRigidobody2d->SetSimulated(false);
    const double start = TimeManager::instance()->GetGameTime();
    while (TimeManager::instance()->GetGameTime() - start < time) co_await eng::EndOfFrame();
    SetAnimSpeed(1);
    if (objectRigidobody2d) objectRigidobody2d->SetSimulated(true);
}

// Covers the weapon's clips and the model's animation, so the swing and the body stop and resume
// together.
void PlayCharacter::SetAnimSpeed(float speed) {
    if (eng::GameObject* w = weapon.get())
        if (auto* clip = w->GetComponent<eng::Animation>())
            for (auto& state : clip->states()) state->speed = speed;
    if (PlayerModel)
        if (auto* anim = PlayerModel->GetComponent<NinjaAnimation>()) anim->SetSpeed(speed);
}

void PlayCharacter::EndTimedHolds() {
    // A freeze or hit-stop cut short (a new round, the fighter switched off) must not leave the
    // body out of the simulation or the clips held.
    const bool held = pauseTimer.Running() || impactTimer.Running() ||
                      (objectRigidobody2d && !objectRigidobody2d->simulated());
    // The need to restore was noted above, before these stops, because Running() could no longer
    // tell afterwards.
    pauseTimer.Stop();
    impactTimer.Stop();
    pauseTimer = {};
    impactTimer = {};
    // With nothing held, the body and the clip speeds are left untouched.
    if (!held) return;
    if (objectRigidobody2d) objectRigidobody2d->SetSimulated(true);
    SetAnimSpeed(1);
}

void PlayCharacter::SetForce(eng::Vec2 force) {
    if (objectRigidobody2d) objectRigidobody2d->AddForce(force);
}

// The force acts on the fighter's own body, not on the weapon. The direction is not normalized, so
// its length counts: power 100 with (0, 2) gives (0, 200).
void PlayCharacter::WeaponAddForce(float power, eng::Vec2 direction) {
    if (objectRigidobody2d) objectRigidobody2d->AddForce(direction * power);
}
