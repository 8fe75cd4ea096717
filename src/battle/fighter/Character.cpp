/*
 * Turns the body's velocity into the model's facing, and turns collisions and hits into forces on
 * that body. OnWake caches the body the other steps use, so it has to run first; without a body no
 * force is added and the facing stays as it was. The Direction kept by the frame step later
 * decides which way a ground contact pushes.
 */
#include "battle/fighter/Character.h"

#include <bit>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "battle/effects/EffectManager.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Compares bit patterns rather than values, so 0 and -0 count as different.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
}  // namespace

void Character::Load(const nlohmann::json& values) {
    playerID = values.value("playerID", playerID);
    contactPushForce = values.value("contactPushForce", contactPushForce);
}

void Character::OnWake() {
    objectRigidobody2d = gameObject().GetComponent<eng::Rigidbody>();
    if (objectRigidobody2d) objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::FreezePosition);
}

void Character::OnFrame() {
    eng::GameObject* model = PlayerModel.get();
    if (!model || !objectRigidobody2d) return;
    const eng::Vec2 v = objectRigidobody2d->velocity();
    // The model mostly faces the way it already does: asked first, that costs no setter call.
    const auto face = [model](float x) {
        const eng::Vec3 s = model->localScale();
        if (!(SameBits(s.x, x) && SameBits(s.y, 1) && SameBits(s.z, 1))) model->SetLocalScale({x, 1, 1});
    };
    // A horizontal velocity of exactly 0 matches neither branch, so the fighter keeps its last
    // facing in a straight rise or fall.
    if (v.x > 0) {
        face(1);
        Direction = 1;
    } else if (v.x < 0) {
        face(-1);
        Direction = -1;
    }
    DirectionUPDown = v.y > 0 ? "Up" : "Down";
}

void Character::Push(eng::Vec2 direction) {
    if (objectRigidobody2d) objectRigidobody2d->AddForce(direction.Normalized() * contactPushForce);
}

bool Character::PushOffSurface(const eng::Collision& contact) {
    if (contact.tag == "WallLeft_Normal") {
        Push({1, 1});
    } else if (contact.tag == "WallRight_Normal") {
        Push({-1, 1});
    } else if (contact.tag == "Ground_Normal") {
        // The ground push follows the facing: with Direction -1 and a push force of 100 the force
        // is about (-70.7, 70.7).
        Push(Direction == -1 ? eng::Vec2{-1, 1} : eng::Vec2{1, 1});
        PlayJumpAnim(1);
        return true;
    }
    return false;
}

void Character::OnContact(const eng::Collision& contact) {
    if (!PlayerModel) return;
    if (!PushOffSurface(contact)) return;
    if (eng::GameObject* e = EffectManager::instance()->GetEffect(EffectManager::EffectType::GroundJumpEffect))
        e->SetPosition(contact.point);
}

eng::Vec2 Character::KnockBackDirection(Weapon::ImpactType type, eng::Vec3 position, eng::Vec3 hitPoint) {
    switch (type) {
        case Weapon::ImpactType::CollisionReverse: return (position - hitPoint).xy().Normalized();
        case Weapon::ImpactType::Up: return {0, 1};
        case Weapon::ImpactType::Bottom: return {0, -1};
        // Only the side counts: a fighter at x 3 hit at x 5 gives (-2, 0), normalized to (-1, 0).
        case Weapon::ImpactType::Horizontal: return eng::Vec2(position.x - hitPoint.x, 0).Normalized();
        default: return {};
    }
}

void Character::AddKnockBack(const PlayHitInfo& hitInfo) {
    const eng::Vec2 dir = KnockBackDirection(hitInfo.impactType, gameObject().position(), hitInfo.hitPoint);
    // An impact type without a direction yields the zero vector, which adds no force.
    if (objectRigidobody2d && dir.SqrLength() > 0) objectRigidobody2d->AddForce(dir * hitInfo.impactPower);
}
