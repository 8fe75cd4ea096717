#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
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
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Report {
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit } kind;
    WeakRef<Collider> self, other;
    std::vector<Vec2> points;
};

bool Live(const WeakRef<Collider>& c) { return c && c->isActiveAndEnabled(); }

// Calls the hook on every active component of the receiver's object, while both stay live.
template <class F>
void Deliver(const Report& r, F&& hook) {
    GameObject& target = r.self->gameObject();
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
        world.reset();
        world = std::make_unique<b2World>(gravity);
        world->SetContactListener(&recorder);
        world->SetContactFilter(&recorder);
        world->SetAllowSleeping(false);
    }
    LayerMatrix layers;
    std::unique_ptr<b2World> world;
    ContactRecorder recorder;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    TriggerTracker triggers;
    std::vector<TriggerTracker::Event> triggerEvents;
    std::vector<Report> reports;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    if (world_) world_->RemoveSystem(this);
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (auto* c = world.RegisteredSingleton(typeid(PhysicsWorld))) return *static_cast<PhysicsWorld*>(c);
    GameObject* g = world.CreateObject("PhysicsWorld");
    world.KeepAcrossLoads(g);
    auto* p = g->AddComponent<PhysicsWorld>();
    p->world_ = &world;
    p->LoadSettings();
    world.RegisterSingleton(typeid(PhysicsWorld), p);
    world.AddSystem(p);
    return *p;
}

void PhysicsWorld::LoadSettings() {
    bool ok = false;
    const nlohmann::json j = LoadContentJson("physics.json", &ok);
    if (!ok || !j.is_object()) return;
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
        world_ = nullptr;
    }
}

b2World& PhysicsWorld::b2() { return *impl_->world; }

void PhysicsWorld::OnScreenLoading() { Restart(); }

void PhysicsWorld::Restart() {
    for (Rigidbody* b : impl_->bodies) b->DropBody();
    for (Collider* c : impl_->colliders) c->ForgetShape();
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

void PhysicsWorld::QueueContact(Collider* a, Collider* b, const std::vector<Vec2>& points) {
    impl_->reports.push_back({Report::Kind::CollisionEnter, a, b, points});
    impl_->reports.push_back({Report::Kind::CollisionEnter, b, a, points});
}

size_t PhysicsWorld::pendingReports() const { return impl_->reports.size(); }

void PhysicsWorld::FixedStep(float h) {
    if (!isActiveAndEnabled()) return;
    ++steps_;
    for (size_t i = 0; i < impl_->colliders.size(); ++i) impl_->colliders[i]->BeforeStep();
    for (Rigidbody* b : impl_->bodies) b->BeforeStep();
    impl_->world->Step(h, kVelocityIterations, kPositionIterations);
    for (Rigidbody* b : impl_->bodies) b->AfterStep();

    impl_->triggerEvents.clear();
    impl_->triggers.Update(impl_->colliders, impl_->layers, impl_->triggerEvents);
    for (const auto& e : impl_->triggerEvents) {
        const auto kind = e.enter ? Report::Kind::TriggerEnter : Report::Kind::TriggerExit;
        impl_->reports.push_back({kind, e.a, e.b, {}});
        impl_->reports.push_back({kind, e.b, e.a, {}});
    }
}

void PhysicsWorld::DispatchReports() {
    if (impl_->reports.empty()) return;
    const std::vector<Report> reports = std::move(impl_->reports);
    impl_->reports.clear();
    for (const Report& r : reports) {
        // A handler earlier in this dispatch may have switched off either side.
        if (!Live(r.self) || !Live(r.other)) continue;
        if (r.kind == Report::Kind::CollisionEnter) {
            Collision col;
            col.collider = r.other.get();
            col.otherCollider = r.self.get();
            col.gameObject = &r.other->gameObject();
            col.rigidbody = r.other->attachedRigidbody();
            col.tag = col.gameObject->tag();
            col.contacts = r.points;
            if (!r.points.empty()) col.point = r.points.front();
            Deliver(r, [&](Component& c) { c.OnCollisionEnter(col); });
        } else if (r.kind == Report::Kind::TriggerEnter) {
            Deliver(r, [&](Component& c) { c.OnTriggerEnter(*r.other); });
        } else {
            Deliver(r, [&](Component& c) { c.OnTriggerExit(*r.other); });
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) const {
    const Vec2 dir = direction.Normalized();
    const bool sweep = dir.SqrLength() > 0 && distance > 0;
    const Vec2 end = origin + dir * (sweep ? distance : 0.0f);
    std::optional<RaycastHit> best;
    for (Collider* c : impl_->colliders) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject().layer();
        if (layer < 0 || layer >= LayerMatrix::kLayers || !((layerMask >> layer) & 1u)) continue;
        const ColliderShape shape = ColliderShape::InWorld(*c);
        RaycastHit hit;
        hit.collider = c;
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
        if (!best || hit.distance < best->distance) best = hit;
    }
    return best;
}

}  // namespace eng
