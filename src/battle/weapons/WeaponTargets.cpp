/*
 * Decides by tag and team what a weapon has touched, and places the matching wall effect.
 */
#include "battle/weapons/WeaponTargets.h"

#include "battle/fighter/Character.h"
#include "battle/effects/EffectManager.h"

Character* WeaponTargets::EnemyFighter(const eng::GameObject& other, const Character* owner) {
    if (!owner) return nullptr;
    // The tag is required as well as the component: a Character under another tag is not a target.
    if (!other.CompareTag("PlayerBlue") && !other.CompareTag("PlayerRed")) return nullptr;
    Character* fighter = other.GetComponent<Character>();
    if (!fighter || fighter->GetTeam() == owner->GetTeam()) return nullptr;
    return fighter;
}

bool WeaponTargets::PlaceWallEffect(const eng::GameObject& other, eng::Vec3 pos, bool groundToo) {
    EffectManager::EffectType kind;
    if (other.CompareTag(kWallLeft)) kind = EffectManager::EffectType::LeftWallEffect;
    else if (other.CompareTag(kWallRight) || (groundToo && other.CompareTag(kGround)))
        kind = EffectManager::EffectType::RightWallEffect;
    else
        return false;
    // An effect that cannot be supplied still counts as a wall touch, so callers get true.
    if (eng::GameObject* fx = EffectManager::instance()->GetEffect(kind)) fx->SetPosition(pos);
    return true;
}
