/*
 * Funnels solid contacts and trigger contacts into Touched, which checks the match state, the tag
 * and the item kind before it heals the fighter. A contact that fails a check leaves the item
 * lying there for a later one.
 */
#include "battle/match/ItemProperty.h"

#include <nlohmann/json.hpp>

#include "battle/effects/EffectManager.h"
#include "battle/match/GamePlayManager.h"
#include "battle/fighter/PlayCharacter.h"
#include "core/InstancePool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"

void ItemProperty::Load(const nlohmann::json& values) { ItemType = values.value("ItemType", ItemType); }

void ItemProperty::OnCollisionEnter(const eng::Collision& collision) { Touched(collision.gameObject); }

void ItemProperty::OnTriggerEnter(eng::Collider& other) { Touched(&other.gameObject()); }

void ItemProperty::Touched(eng::GameObject* other) {
    if (!other || !GamePlayManager::IsInstance()) return;
    const auto state = GamePlayManager::instance()->GetCurrentGameState();
    if (!IFighterMatch::Acting(state)) return;
    if (!(other->CompareTag("PlayerBlue") || other->CompareTag("PlayerRed")) || ItemType != "HP") return;
    // The touching object may be a child part of the fighter, so the component is looked for up
    // its parents.
    auto* fighter = other->GetComponentInParent<PlayCharacter>();
    if (!fighter) return;
    fighter->AddHP(kHealPercent);
    if (eng::GameObject* heal = EffectManager::instance()->GetEffect(EffectManager::EffectType::ItemHeal)) {
        // The effect copies the item's place while the item still lies there; the return to the
        // pool comes last.
        heal->SetPosition(gameObject().position());
        heal->SetRotation(gameObject().rotation());
    }
    InstancePool::instance()->ReturnItem(&gameObject());
}
