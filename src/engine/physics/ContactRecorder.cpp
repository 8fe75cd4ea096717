/*
 * Answers Box2D's callbacks for one physics world: it filters fixture pairs by their colliders'
 * layers and queues each new touch. No component is called from here, because the Box2D world is
 * locked while it steps.
 */
#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {
Collider* Of(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
}  // namespace

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider* ca = Of(a);
    Collider* cb = Of(b);
    // A fixture without a collider has no layer to check, so it collides with everything.
    if (!ca || !cb) return true;
    return layers_.Collide(ca->gameObject().layer(), cb->gameObject().layer());
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    Collider* a = Of(contact->GetFixtureA());
    Collider* b = Of(contact->GetFixtureB());
    if (!a || !b) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    static_assert(b2_maxManifoldPoints == PhysicsWorld::kMostContactPoints);
    Vec2 points[b2_maxManifoldPoints];
    // Only the first pointCount entries of the world manifold are filled in.
    const int count = std::min(contact->GetManifold()->pointCount, b2_maxManifoldPoints);
    for (int i = 0; i < count; ++i) points[i] = {wm.points[i].x, wm.points[i].y};
    physics_.QueueContact(a, b, points, count);
}

}  // namespace eng
