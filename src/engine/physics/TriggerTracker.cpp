#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

uint64_t Key(const Collider* a, const Collider* b) {
    const auto ia = static_cast<uint32_t>(a->InstanceID()), ib = static_cast<uint32_t>(b->InstanceID());
    return ia < ib ? (uint64_t{ia} << 32 | ib) : (uint64_t{ib} << 32 | ia);
}

// A trigger sees what moves, or is seen by what moves: two colliders without a body never meet.
bool ShouldTest(const Collider& t, const Collider& c, const LayerMatrix& layers) {
    if (&t.gameObject() == &c.gameObject()) return false;
    if (c.isTrigger && c.InstanceID() < t.InstanceID()) return false;  // the pair is tested once
    if (!layers.Collide(t.gameObject().layer(), c.gameObject().layer())) return false;
    Rigidbody* tb = t.attachedRigidbody();
    Rigidbody* cb = c.attachedRigidbody();
    return (tb || cb) && tb != cb;  // the parts of one body never meet
}

}  // namespace

void TriggerTracker::Update(const std::vector<Collider*>& colliders, const LayerMatrix& layers,
                            std::vector<Event>& out) {
    for (auto& [key, p] : pairs_) p.seen = false;
    std::vector<Collider*> live;
    bool anyTrigger = false;
    for (Collider* c : colliders)
        if (c->isActiveAndEnabled()) {
            live.push_back(c);
            anyTrigger |= c->isTrigger;
        }
    if (anyTrigger) {
        std::vector<ColliderShape> shapes;
        shapes.reserve(live.size());
        for (Collider* c : live) shapes.push_back(ColliderShape::InWorld(*c));
        for (size_t i = 0; i < live.size(); ++i) {
            if (!live[i]->isTrigger) continue;
            for (size_t j = 0; j < live.size(); ++j) {
                if (i == j || !ShouldTest(*live[i], *live[j], layers)) continue;
                if (!shapes[i].Overlaps(shapes[j])) continue;
                auto [it, added] = pairs_.try_emplace(Key(live[i], live[j]), Pair{live[i], live[j], true});
                it->second.seen = true;
                if (added) out.push_back({true, live[i], live[j]});
            }
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        Collider* a = it->second.a.get();
        Collider* b = it->second.b.get();
        if (a && b) out.push_back({false, a, b});
        it = pairs_.erase(it);
    }
}

void TriggerTracker::Forget(const Collider* c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == c || it->second.b == c || !it->second.a || !it->second.b) it = pairs_.erase(it);
        else ++it;
    }
}

}  // namespace eng
