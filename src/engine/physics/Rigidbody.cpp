/*
 * Keeps one Box2D body in step with the component's own fields. The settings live in those fields
 * and CreateBody copies them into the body, so a body can be dropped and made again with the same
 * settings. Awake registers with the physics world and makes the body disabled; OnEnable then
 * switches it on and attaches the object's waiting colliders. While no body exists, velocities are
 * held in the pending fields, from which the next body starts. OnDestroy frees the body and lets
 * colliders that outlive it attach again.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

b2BodyType ToB2(Rigidbody::BodyType t) {
    switch (t) {
        case Rigidbody::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody::BodyType::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// A missing key gives the fallback silently; an unknown name or a value that is not a string gives
// it with a warning.
template <class E>
E ReadEnum(const nlohmann::json& v, const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> names) {
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (it->is_string())
        for (auto& [n, e] : names)
            if (*it == n) return e;
    Log::Warning(fmt::format("Rigidbody: unknown {} {}", key, it->dump()));
    return fallback;
}

}  // namespace

Vec2 Rigidbody::velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity({v.x, v.y});
    else pendingVelocity_ = v;
}

// Angular speed is kept in radians on both paths, as Box2D wants it, and turned into degrees only
// here: 90 degrees per second is held as about 1.571.
float Rigidbody::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : pendingAngular_) * kRad2Deg;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    const float w = degreesPerSecond * kDeg2Rad;
    if (body_) body_->SetAngularVelocity(w);
    else pendingAngular_ = w;
}

// Changes the velocity at once, so several calls add up and velocity() shows them before the next
// step. With mass 2, a push of 12 adds 12 / 60 / 2 = 0.1 in force mode and 12 / 2 = 6 as an
// impulse.
void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
    if (bodyType_ != BodyType::Dynamic || mass_ <= 0) return;
    const float scale = mode == ForceMode::Force ? kStep / mass_ : 1.0f / mass_;
    SetVelocity(velocity() + force * scale);
}

std::vector<Collision> Rigidbody::GetContacts() const {
    std::vector<Collision> touches;
    if (!body_) return touches;
    for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // Box2D also lists pairs whose bounding boxes merely overlap; those have no touch to
        // report.
        if (!contact->IsTouching()) continue;
        // Box2D decides which fixture is A, so this body may be on either side of the contact.
        const bool mineIsA = contact->GetFixtureA()->GetBody() == body_;
        b2Fixture* mine = mineIsA ? contact->GetFixtureA() : contact->GetFixtureB();
        b2Fixture* theirs = mineIsA ? contact->GetFixtureB() : contact->GetFixtureA();
        auto* self = reinterpret_cast<Collider*>(mine->GetUserData().pointer);
        auto* other = reinterpret_cast<Collider*>(theirs->GetUserData().pointer);
        if (!self || !other || !other->isActiveAndEnabled()) continue;
        Collision c;
        c.collider = other;
        c.otherCollider = self;
        c.gameObject = &other->gameObject();
        c.rigidbody = other->attachedRigidbody();
        c.tag = c.gameObject->tag();
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Only the first pointCount entries of the world manifold are filled in.
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) c.contacts.push_back({wm.points[i].x, wm.points[i].y});
        if (!c.contacts.empty()) c.point = c.contacts.front();
        touches.push_back(std::move(c));
    }
    return touches;
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN all fail the test and leave the old mass, so mass_ stays usable as a
    // divisor.
    mass_ = mass > 0 ? mass : mass_;
    if (body_) ApplyMass();
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::SetBodyType(BodyType type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType makes Box2D work the mass out again from the shapes, so the configured mass has to
    // be put back.
    ApplyMass();
}

void Rigidbody::SetSimulated(bool simulated) {
    simulated_ = simulated;
    RefreshEnabled();
}

void Rigidbody::Load(const nlohmann::json& v) {
    using B = BodyType;
    using C = Constraints;
    bodyType_ = ReadEnum(v, "bodyType", bodyType_, {{"Dynamic", B::Dynamic}, {"Kinematic", B::Kinematic}, {"Static", B::Static}});
    constraints_ = ReadEnum(v, "constraints", constraints_,
                            {{"None", C::None}, {"FreezePositionX", C::FreezePositionX},
                             {"FreezePosition", C::FreezePosition}, {"FreezeAll", C::FreezeAll}});
    // A mass of zero or less in the content is ignored, as in SetMass.
    if (const float m = v.value("mass", mass_); m > 0) mass_ = m;
    gravityScale_ = v.value("gravityScale", gravityScale_);
    drag_ = v.value("drag", drag_);
    angularDrag_ = v.value("angularDrag", angularDrag_);
    freezeRotation_ = v.value("freezeRotation", freezeRotation_);
    simulated_ = v.value("simulated", simulated_);
    bullet_ = v.value("bullet", bullet_);
}

void Rigidbody::Awake() {
    physics_ = &PhysicsWorld::Of(world());
    // The physics handle must be set before CreateBody, which makes the body through it.
    physics_->Add(this);
    CreateBody();
}

void Rigidbody::CreateBody() {
    GameObject& g = gameObject();
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    const Vec3 p = g.position();
    def.position = {p.x, p.y};
    def.angle = g.rotation() * kDeg2Rad;
    def.linearVelocity = {pendingVelocity_.x, pendingVelocity_.y};
    def.angularVelocity = pendingAngular_;
    def.gravityScale = gravityScale_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.bullet = bullet_;
    def.enabled = false;  // until OnEnable
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics_->b2().CreateBody(&def);
    lastSyncedPos_ = p.xy();
    lastSyncedRot_ = g.rotation();
    ApplyMass();
}

void Rigidbody::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures now on the body, so that figures set by an earlier call don't
    // feed into the scaling. If the shapes give mass 4 and inertia 2 and mass_ is 1, the inertia
    // becomes 2 * (1 / 4) = 0.5.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Shapes give the centre and the spread; the content gives the mass.
    md.I = md.mass > 0 ? md.I * (mass_ / md.mass) : 0.0f;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody::RefreshEnabled() {
    if (!body_) return;
    const bool on = simulated_ && isActiveAndEnabled();
    // Without this return, a body already running would be put back at its object's position on
    // every call.
    if (on == body_->IsEnabled()) return;
    if (on) {
        // The object may have been moved while the body slept.
        const Vec3 p = gameObject().position();
        // Placed before it is enabled, because enabling enters the shapes into the broad phase at
        // the body's current transform.
        body_->SetTransform({p.x, p.y}, gameObject().rotation() * kDeg2Rad);
        lastSyncedPos_ = p.xy();
        lastSyncedRot_ = gameObject().rotation();
    }
    body_->SetEnabled(on);  // Box2D keeps the velocity of a disabled body
}

void Rigidbody::OnEnable() {
    RefreshEnabled();
    ReattachColliders();
}

void Rigidbody::OnDisable() { RefreshEnabled(); }

// Takes only active colliders without a fixture, so those already attached are left as they are.
void Rigidbody::ReattachColliders() {
    for (const auto& c : gameObject().components())
        if (auto* col = ComponentAs<Collider>(c.get()); col && col->isActiveAndEnabled() && !col->fixture_)
            col->Attach();
}

void Rigidbody::OnDestroy() {
    if (!physics_ || !body_) return;
    std::vector<Collider*> moved;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* col = reinterpret_cast<Collider*>(f->GetUserData().pointer)) {
            // DestroyBody frees the fixtures along with the body, so each collider must let go of
            // its own first, and the list must be gathered while it can still be walked.
            col->fixture_ = nullptr;
            moved.push_back(col);
        }
    physics_->b2().DestroyBody(body_);
    // Cleared before the colliders attach again, so nothing reached from there finds the freed
    // body.
    body_ = nullptr;
    physics_->Remove(this);
    // Colliders that outlive their body stay in the world as static shapes.
    if (!gameObject().destroyed())
        for (Collider* col : moved)
            if (col->isActiveAndEnabled()) col->Attach();
}

// Must run while the Box2D world still exists, since it reads the motion from the body. The body
// is let go, not destroyed.
void Rigidbody::DropBody() {
    if (!body_) return;
    const b2Vec2 v = body_->GetLinearVelocity();
    pendingVelocity_ = {v.x, v.y};
    pendingAngular_ = body_->GetAngularVelocity();
    body_ = nullptr;
}

// CreateBody leaves the body disabled, so RefreshEnabled has to follow to bring back its proper
// state.
void Rigidbody::RemakeBody() {
    if (!physics_) return;
    CreateBody();
    RefreshEnabled();
}

// Unlike DropBody, this keeps no motion. With both handles empty, a later OnDestroy or RemakeBody
// returns at once.
void Rigidbody::ForgetHandles() {
    body_ = nullptr;
    physics_.reset();
}

}  // namespace eng
