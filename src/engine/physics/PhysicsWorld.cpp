/*
 * Runs the Box2D simulation for a game world and carries poses between it and the scene. FixedStep
 * pushes outside moves, scales and layers into Box2D, steps it, writes body poses back to the
 * objects, then looks for trigger overlaps. Contacts and overlaps are only queued as reports
 * during the step; DispatchReports later calls the components' hooks, when handlers can change
 * bodies and colliders freely. Bodies and colliders register themselves here, and the lists hold
 * plain pointers, so each must be removed before it dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WorldPose.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Report {
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit } kind;
    // Weak, because either collider may be destroyed between the queueing of a report and its
    // delivery.
    WeakRef<Collider> self, other;
    // A touch has at most two points: kept in place, no allocation per report.
    std::array<Vec2, PhysicsWorld::kMostContactPoints> points{};
    int pointCount = 0;
};

bool Live(const WeakRef<Collider>& c) { return c && c->isActiveAndEnabled(); }

// Calls the hook on every active component of the receiver's object, while both stay live.
template <class F>
void Deliver(const Report& r, F&& hook) {
    GameObject& target = r.self->gameObject();
    // Components that a hook adds to the object are not called for this report, since the count is
    // taken first. The second test in the loop covers a list that has become shorter.
    const size_t count = target.components().size();
    for (size_t i = 0; i < count && i < target.components().size(); ++i) {
        if (!Live(r.self) || !Live(r.other)) return;
        Component* c = target.components()[i].get();
        if (c->isActiveAndEnabled()) hook(*c);
    }
}

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner) : recorder(owner, layers) { MakeWorld({0.0f, -9.81f}); }
    void MakeWorld(b2Vec2 gravity) {
        // This destroys every body and fixture of the old world, so handles into it must be
        // dropped beforehand, as Restart does.
        world.reset();
        world = std::make_unique<b2World>(gravity);
        world->SetContactListener(&recorder);
        world->SetContactFilter(&recorder);
        // Bodies at rest stay in the simulation instead of being put to sleep.
        world->SetAllowSleeping(false);
    }
    // Declared before recorder, which is constructed with a reference to it.
    LayerMatrix layers;
    std::unique_ptr<b2World> world;
    ContactRecorder recorder;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    TriggerTracker triggers;
    std::vector<TriggerTracker::Event> triggerEvents;
    std::vector<Report> reports;
    std::vector<Report> spareReports;  // the last dispatch's list, kept for its room
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    if (world_) world_->RemoveSystem(this);
}

// Returns the world's one PhysicsWorld, making it on the first request. Its settings are loaded
// before it is added as a system.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (auto* c = world.RegisteredSingleton(typeid(PhysicsWorld))) return *static_cast<PhysicsWorld*>(c);
    GameObject* g = world.CreateObject("PhysicsWorld");
    // The object outlives screen changes; OnScreenLoading gives it a new Box2D world instead.
    world.KeepAcrossLoads(g);
    auto* p = g->AddComponent<PhysicsWorld>();
    p->world_ = &world;
    p->LoadSettings();
    world.RegisterSingleton(typeid(PhysicsWorld), p);
    world.AddSystem(p);
    return *p;
}

void PhysicsWorld::LoadSettings() {
    // Every world reads them: parsed once while the file is unchanged.
    const auto settings = CachedContentJson("physics.json");
    // Without usable settings every layer pair collides and gravity stays at (0, -9.81).
    if (!settings || !settings->is_object()) return;
    const nlohmann::json& j = *settings;
    impl_->layers.Load(j);
    if (auto it = j.find("gravity"); it != j.end() && it->is_array() && it->size() == 2 &&
                                     (*it)[0].is_number() && (*it)[1].is_number())
        SetGravity({(*it)[0].get<float>(), (*it)[1].get<float>()});
}

void PhysicsWorld::Awake() {}

void PhysicsWorld::OnDestroy() {
    // Bodies and shapes go with the Box2D world; the components keep no handle into it.
    for (Rigidbody* b : impl_->bodies) b->ForgetHandles();
    for (Collider* c : impl_->colliders) c->ForgetHandles();
    impl_->bodies.clear();
    impl_->colliders.clear();
    impl_->reports.clear();
    if (world_) {
        world_->RemoveSystem(this);
        world_->UnregisterSingleton(typeid(PhysicsWorld), this);
        // Cleared so that the destructor does not remove the system a second time.
        world_ = nullptr;
    }
}

b2World& PhysicsWorld::b2() { return *impl_->world; }

void PhysicsWorld::OnScreenLoading() { Restart(); }

// Replaces the Box2D world while the registered components stay. Handles are dropped first,
// because the old bodies die in MakeWorld. Bodies are remade before colliders attach, because
// Attach gives up when its Rigidbody has no Box2D body yet.
void PhysicsWorld::Restart() {
    for (Rigidbody* b : impl_->bodies) b->DropBody();
    for (Collider* c : impl_->colliders) c->ForgetShape();
    // Gravity is copied out as the argument before MakeWorld destroys the world it comes from.
    impl_->MakeWorld(impl_->world->GetGravity());
    for (Rigidbody* b : impl_->bodies) b->RemakeBody();
    for (Collider* c : impl_->colliders)
        if (c->isActiveAndEnabled()) c->Attach();
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = impl_->world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) { impl_->world->SetGravity({g.x, g.y}); }

// Builds a layer mask for Raycast. Names that resolve to layers 3 and 5 give 8 + 32 = 40; a name
// with no layer in range adds nothing, so an empty list gives 0, which hits nothing.
uint32_t PhysicsWorld::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (auto name : layerNames) {
        const int layer = Templates::LayerFromName(name);
        if (layer >= 0 && layer < LayerMatrix::kLayers) mask |= 1u << layer;
    }
    return mask;
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return impl_->layers.Collide(a, b); }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    impl_->layers.Set(a, b, collide);
    for (Collider* c : impl_->colliders) c->cachedLayer_ = -1;  // refiltered before the next step
}

void PhysicsWorld::Add(Rigidbody* body) {
    // A component listed twice would be synced twice in every step.
    if (std::find(impl_->bodies.begin(), impl_->bodies.end(), body) == impl_->bodies.end())
        impl_->bodies.push_back(body);
}

void PhysicsWorld::Remove(Rigidbody* body) { std::erase(impl_->bodies, body); }

void PhysicsWorld::Add(Collider* collider) {
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), collider) == impl_->colliders.end())
        impl_->colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    std::erase(impl_->colliders, collider);
    DropOverlaps(collider);
}

void PhysicsWorld::DropOverlaps(Collider* collider) { impl_->triggers.Forget(collider); }

// Called by the contact recorder in the middle of a Box2D step, so it only stores data. The touch
// is queued twice with the sides swapped, which lets each object receive a report where its own
// collider is self.
void PhysicsWorld::QueueContact(Collider* a, Collider* b, const Vec2* points, int count) {
    Report r{Report::Kind::CollisionEnter, a, b, {}, std::clamp(count, 0, kMostContactPoints)};
    std::copy(points, points + r.pointCount, r.points.begin());
    impl_->reports.push_back(r);
    std::swap(r.self, r.other);
    impl_->reports.push_back(std::move(r));
}

size_t PhysicsWorld::pendingReports() const { return impl_->reports.size(); }

// The sync around every step, here and inline so the step's loops take it in place (only the
// step calls it).

inline void Collider::BeforeStep() {
    // Triggers and disabled colliders have no fixture and nothing to sync.
    if (!fixture_) return;
    GameObject& g = gameObject();
    if (pose::WorldScaleXY(g) != cachedScale_) {
        // Attach also refreshes the cached layer and the static body's pose, so the checks below
        // are not needed after it.
        Attach();
        return;
    }
    if (g.layer() != cachedLayer_) {
        cachedLayer_ = g.layer();
        // Asks Box2D to run the layer filter again for contacts that already exist.
        fixture_->Refilter();
    }
    if (ownStaticBody_) {
        const Vec2 p = pose::WorldXY(g);
        const float r = pose::WorldRotation(g);
        // Nothing but a moved or turned object reaches SetTransform, so a resting static body
        // costs two comparisons.
        if (p != lastSyncedPos_ || r != lastSyncedRot_) {
            ownStaticBody_->SetTransform({p.x, p.y}, r * kDeg2Rad);
            lastSyncedPos_ = p;
            lastSyncedRot_ = r;
        }
    }
}

inline void Rigidbody::BeforeStep() {
    if (!body_ || !body_->IsEnabled()) return;
    GameObject& g = gameObject();
    const Vec2 p = pose::WorldXY(g);
    const float r = pose::WorldRotation(g);
    // The pose differs from the last synced one only when something other than the simulation
    // moved the object. Otherwise the body keeps its own exact pose, free of the rounding of a
    // trip through degrees.
    if (p != lastSyncedPos_ || r != lastSyncedRot_) body_->SetTransform({p.x, p.y}, r * kDeg2Rad);
    if (constraints_ == Constraints::None) return;
    // Taken after the transform above, so a frozen body moved by game code is held at its new
    // place, not pulled back to the old one.
    heldPos_ = {body_->GetPosition().x, body_->GetPosition().y};
    heldAngle_ = body_->GetAngle();
    b2Vec2 v = body_->GetLinearVelocity();
    // Every constraint holds x. All but FreezePositionX hold y too, and only FreezeAll holds the
    // angle.
    v.x = 0;
    if (constraints_ != Constraints::FreezePositionX) v.y = 0;
    body_->SetLinearVelocity(v);
    if (constraints_ == Constraints::FreezeAll) body_->SetAngularVelocity(0);
}

inline void Rigidbody::AfterStep() {
    if (!body_ || !body_->IsEnabled()) return;
    // Contacts can still push a frozen body during the step, so the held axes are put back and
    // their velocity cleared. With FreezePositionX, a body held at x = 2 that ends the step at
    // (2.1, 5) goes back to (2, 5) and keeps its vertical speed.
    if (constraints_ != Constraints::None) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        float angle = body_->GetAngle();
        p.x = heldPos_.x;
        v.x = 0;
        if (constraints_ != Constraints::FreezePositionX) {
            p.y = heldPos_.y;
            v.y = 0;
        }
        if (constraints_ == Constraints::FreezeAll) {
            angle = heldAngle_;
            body_->SetAngularVelocity(0);
        }
        body_->SetTransform(p, angle);
        body_->SetLinearVelocity(v);
    }
    GameObject& g = gameObject();
    const b2Vec2 p = body_->GetPosition();
    const float degrees = body_->GetAngle() * kRad2Deg;
    if (!g.parent()) {  // at the root the world values are the local ones, as set
        // Box2D knows no depth, so the object keeps its own z.
        g.SetLocalPosition({p.x, p.y, g.localPosition().z});
        g.SetLocalRotation(degrees - 0.0f);
        lastSyncedPos_ = {p.x, p.y};
        lastSyncedRot_ = 0.0f + g.localRotation();
        return;
    }
    g.SetPosition({p.x, p.y, g.position().z});
    g.SetRotation(degrees);
    // Read back from the object, since the trip through the parent's transform can round the
    // values. Storing Box2D's numbers could make the next BeforeStep see a move that nobody made.
    lastSyncedPos_ = g.position().xy();
    lastSyncedRot_ = g.rotation();
}

void PhysicsWorld::FixedStep(float h) {
    if (!isActiveAndEnabled()) return;
    ++steps_;
    // Colliders go first: a changed scale replaces its fixture, and a new layer is refiltered,
    // before the bodies are synced and the world steps.
    for (Collider* c : impl_->colliders) c->BeforeStep();  // rebuilding a shape adds or drops no collider
    for (Rigidbody* b : impl_->bodies) b->BeforeStep();
    // New touches arrive through QueueContact during this call.
    impl_->world->Step(h, kVelocityIterations, kPositionIterations);
    for (Rigidbody* b : impl_->bodies) b->AfterStep();

    impl_->triggerEvents.clear();
    // Overlaps are tested on object transforms, so this has to follow AfterStep, which writes the
    // new poses.
    impl_->triggers.Update(impl_->colliders, impl_->layers, impl_->triggerEvents);
    for (const auto& e : impl_->triggerEvents) {
        const auto kind = e.enter ? Report::Kind::TriggerEnter : Report::Kind::TriggerExit;
        // Each side gets its own report, as with contacts.
        impl_->reports.push_back({kind, e.a, e.b, {}, 0});
        impl_->reports.push_back({kind, e.b, e.a, {}, 0});
    }
}

void PhysicsWorld::DispatchReports() {
    if (impl_->reports.empty()) return;
    // Reports queued by a handler wait for the next dispatch. The two lists trade places, so
    // neither grows anew every step.
    std::vector<Report> reports = std::move(impl_->reports);
    impl_->reports = std::move(impl_->spareReports);
    impl_->reports.clear();
    Collision col;  // filled anew for each report; its lists keep their room
    for (const Report& r : reports) {
        // A handler earlier in this dispatch may have switched off either side.
        if (!Live(r.self) || !Live(r.other)) continue;
        if (r.kind == Report::Kind::CollisionEnter) {
            col.collider = r.other.get();
            col.otherCollider = r.self.get();
            col.gameObject = &r.other->gameObject();
            // This may be a body further up the tree, not only one on the touched object.
            col.rigidbody = r.other->attachedRigidbody();
            col.tag = col.gameObject->tag();
            col.contacts.assign(r.points.begin(), r.points.begin() + r.pointCount);
            // A touch without contact points reports a default point.
            col.point = r.pointCount > 0 ? r.points.front() : Vec2{};
            Deliver(r, [&](Component& c) { c.OnCollisionEnter(col); });
        } else if (r.kind == Report::Kind::TriggerEnter) {
            Deliver(r, [&](Component& c) { c.OnTriggerEnter(*r.other); });
        } else {
            Deliver(r, [&](Component& c) { c.OnTriggerExit(*r.other); });
        }
    }
    // Clearing keeps the capacity, which the next dispatch hands back to the queue.
    reports.clear();
    impl_->spareReports = std::move(reports);
}

// Returns the nearest live collider on the masked layers, triggers included. From (0, 0) along (3,
// 4) with distance 10, dir is (0.6, 0.8) and end is (6, 8); a crossing at fraction 0.5 gives
// distance 5 and point (3, 4).
std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) const {
    const Vec2 dir = direction.Normalized();
    // With no direction or no positive distance there is nothing to sweep, and only colliders that
    // contain the origin can be hit.
    const bool sweep = dir.SqrLength() > 0 && distance > 0;
    const Vec2 end = origin + dir * (sweep ? distance : 0.0f);
    std::optional<RaycastHit> best;
    for (Collider* c : impl_->colliders) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject().layer();
        // A layer out of range is never hit here, whatever the mask, while LayerMatrix lets such a
        // layer touch everything.
        if (layer < 0 || layer >= LayerMatrix::kLayers || !((layerMask >> layer) & 1u)) continue;
        // Built anew from the object's current transform, so moves since the last step count.
        const ColliderShape shape = ColliderShape::InWorld(*c);
        RaycastHit hit;
        hit.collider = c;
        // Tested first, because Box2D's ray casts report no hit for a ray that starts inside a
        // shape. Such a hit has distance 0 and a normal facing back along the ray.
        if (shape.Contains(origin)) {
            hit.point = origin;
            hit.normal = -dir;
            hit.distance = 0;
        } else {
            float fraction = 0;
            if (!sweep || !shape.RayCast(origin, end, fraction, hit.normal)) continue;
            hit.distance = fraction * distance;
            hit.point = origin + dir * hit.distance;
        }
        // On equal distances the collider registered earlier wins.
        if (!best || hit.distance < best->distance) best = hit;
    }
    return best;
}

}  // namespace eng
