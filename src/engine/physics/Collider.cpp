/*
 * Keeps a collider's Box2D fixture in step with its component life. Waking registers the collider
 * with the physics world, enabling attaches a fixture, and disabling or destroying takes it away.
 * Attach always begins with Detach, so a changed shape or scale is handled by calling it again.
 * Triggers are registered too but never get a fixture.
 */
#include "engine/physics/Collider.h"

#include <typeinfo>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Rigidbody is final, so a component is one exactly when its type is: a test far cheaper than the
// cast GetComponent makes of every component it passes. GetComponent still has the last word
// (it skips a destroyed body), but only on objects that carry one.
Rigidbody* BodyInParents(const GameObject& from) {
    for (const GameObject* g = &from; g; g = g->parent())
        for (const auto& c : g->components())
            if (typeid(*c) == typeid(Rigidbody)) {
                if (auto* rb = g->GetComponent<Rigidbody>()) return rb;
                break;
            }
    return nullptr;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Load(const nlohmann::json& values) {
    isTrigger = values.value("isTrigger", isTrigger);
    friction = values.value("friction", friction);
    bounciness = values.value("bounciness", bounciness);
    if (auto it = values.find("offset"); it != values.end() && it->is_array() && it->size() >= 2)
        offset = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Rigidbody* Collider::attachedRigidbody() const { return BodyAt(world().hierarchyVersion()); }

// A null result is kept as well; bodyLookedUp_ tells "no body found" from "not looked up yet".
Rigidbody* Collider::LookUpBody(uint64_t hierarchyVersion) const {
    attachedBody_ = BodyInParents(gameObject());
    bodyVersion_ = hierarchyVersion;
    bodyLookedUp_ = true;
    return attachedBody_;
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    if (physics_) physics_->DropOverlaps(this);
    if (isActiveAndEnabled()) Attach();
}

void Collider::SetOffset(Vec2 o) {
    offset = o;
    Rebuild();
}

void Collider::Rebuild() {
    // A trigger has no fixture to replace.
    if (isActiveAndEnabled() && !isTrigger) Attach();
}

void Collider::Awake() {
    physics_ = &PhysicsWorld::Of(world());
    physics_->Add(this);
}

void Collider::OnEnable() { Attach(); }

void Collider::OnDisable() {
    Detach();
    if (physics_) physics_->DropOverlaps(this);
}

void Collider::OnDestroy() {
    Detach();
    if (physics_) physics_->Remove(this);
}

void Collider::Attach() {
    Detach();
    if (!physics_ || isTrigger || !isActiveAndEnabled()) return;
    GameObject& g = gameObject();
    // Only a body on this very object takes the fixture. A collider on a child object gets its own
    // static body, even though attachedRigidbody finds the body above it.
    Rigidbody* rb = g.GetComponent<Rigidbody>();
    b2Body* target = nullptr;
    if (rb) {
        target = rb->body();
        if (!target) return;  // the body attaches its colliders when it wakes
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const Vec3 p = g.position();
        def.position = {p.x, p.y};
        def.angle = g.rotation() * kDeg2Rad;
        ownStaticBody_ = physics_->b2().CreateBody(&def);
        target = ownStaticBody_;
        // Remembering the pose keeps the next BeforeStep from moving a body that is already in
        // place.
        lastSyncedPos_ = p.xy();
        lastSyncedRot_ = g.rotation();
    }
    const ColliderShape shape = ColliderShape::InBodyFrame(*this);
    b2FixtureDef fd;
    fd.shape = &shape.shape();
    fd.density = 1.0f;
    fd.friction = friction;
    fd.restitution = bounciness;
    // Contact callbacks find their way back to the collider through this pointer.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = target->CreateFixture(&fd);
    // BeforeStep compares against these two values to notice a new layer or scale.
    cachedLayer_ = g.layer();
    cachedScale_ = g.lossyScale().xy();
    if (rb) rb->ApplyMass();
}

void Collider::Detach() {
    if (!fixture_ || !physics_) {
        fixture_ = nullptr;
        ownStaticBody_ = nullptr;
        return;
    }
    if (ownStaticBody_) {
        // Box2D destroys a body's fixtures along with it, so the fixture needs no call of its own.
        physics_->b2().DestroyBody(ownStaticBody_);
    } else {
        // The body has to be read before its fixture is destroyed. Its mass is worked out
        // afterwards, without the lost shape.
        b2Body* body = fixture_->GetBody();
        body->DestroyFixture(fixture_);
        if (auto* rb = reinterpret_cast<Rigidbody*>(body->GetUserData().pointer)) rb->ApplyMass();
    }
    fixture_ = nullptr;
    ownStaticBody_ = nullptr;
}

void Collider::ForgetHandles() {
    fixture_ = nullptr;
    ownStaticBody_ = nullptr;
    // With no physics world left, a later Detach only clears pointers and a later Attach stops
    // early.
    physics_.reset();
}

}  // namespace eng
