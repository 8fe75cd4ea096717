/*
 * Turns a collision with a tagged fighter into a PlayHitInfo and passes it with the configured
 * damage to the fighter's Attacked.
 */
#include "battle/match/ObstacleCollider.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/PlayCharacter.h"
#include "battle/fighter/PlayHitInfo.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"

void ObstacleCollider::Load(const nlohmann::json& values) { damage = values.value("damage", damage); }

void ObstacleCollider::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !(collision.CompareTag("PlayerBlue") || collision.CompareTag("PlayerRed"))) return;
    auto* fighter = collision.gameObject->GetComponentInParent<PlayCharacter>();
    if (!fighter) return;
    PlayHitInfo hit;
    // The contact point is two-dimensional, so z is set to 0.
    hit.hitPoint = {collision.point.x, collision.point.y, 0};
    hit.impactType = static_cast<Weapon::ImpactType>(0);
    hit.impactPower = 0;
    // The null attacker marks a hit that no fighter dealt; Attacked has to accept it.
    fighter->Attacked(nullptr, damage, hit);
}
