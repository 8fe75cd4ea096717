/*
 * Passes trigger contacts on to the IWeaponCollider set as receiver, so the child with the volume
 * needs no hit logic of its own; without a receiver they are dropped.
 */
#include "battle/weapons/WeaponCollider.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"

void WeaponCollider::Load(const nlohmann::json& values) {
    collisionPointPath_ = values.value("collisionPoint", std::string());
}

void WeaponCollider::Awake() {
    if (!collisionPointPath_.empty()) collisionPoint_ = gameObject().FindChild(collisionPointPath_);
}

void WeaponCollider::OnTriggerEnter(eng::Collider& other) {
    IWeaponCollider* target = receiver();
    if (!target) return;
    eng::GameObject* point = collisionPoint_.get();
    // Without a collisionPoint child the relay's own position is reported; the place of the actual
    // touch is not worked out.
    eng::Vec3 pos = point ? point->position() : gameObject().position();
    collisionPos = pos;
    target->OnColliderEvent(other, pos);
}
