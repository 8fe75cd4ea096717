#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

uint64_t Key(const Collider* a, const Collider* b) {
    const auto ia = static_cast<uint32_t>(a->InstanceID()), ib = static_cast<uint32_t>(b->InstanceID());
    return ia < ib ? (uint64_t{ia} << 32 | ib) : (uint64_t{ib} << 32 | ia);
}

}  // namespace

void TriggerTracker::Update(const std::vector<Collider*>& colliders, const LayerMatrix& layers,
                            std::vector<Event>& out) {
    // Most steps of most screens: no trigger and nothing overlapping, so nothing to report.
    if (pairs_.empty() && std::none_of(colliders.begin(), colliders.end(), [](const Collider* c) { return c->isTrigger; }))
        return;
    for (Pair& p : pairs_) p.seen = false;
    // Who is live, read once a step (nothing in this pass switches a collider), and the layers
    // the live triggers touch. The list is sized once and written in place.
    if (live_.size() < colliders.size()) live_.resize(colliders.size());
    Facts* const facts = live_.data();
    size_t n = 0;
    std::vector<uint32_t>& triggers = triggers_;  // places in facts
    triggers.clear();
    uint32_t reach = 0;
    bool allInReach = true;
    // Every collider here belongs to this physics' world: its hierarchy version is read once.
    const uint64_t version = colliders.empty() ? 0 : colliders.front()->world().hierarchyVersion();
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled()) continue;
        const GameObject& g = c->gameObject();
        const int layer = g.layer();
        const bool trigger = c->isTrigger;
        if (trigger) {
            triggers.push_back(static_cast<uint32_t>(n));
            reach |= layers.MaskOf(layer);
        }
        const bool inRange = layer >= 0 && layer < LayerMatrix::kLayers;
        const uint32_t bit = inRange ? 1u << layer : 0u;
        facts[n++] = {c, &g, c->BodyAt(version), layer, bit, trigger, nullptr};
    }
    if (!triggers.empty()) {
        // A solid collider on a layer no live trigger touches meets none: it is left out before
        // its shape is placed. The rest keep their order.
        const auto outOfReach = [reach](const Facts& f) { return !f.trigger && !LayerMatrix::InMask(reach, f.layer); };
        if (reach != 0xffffffffu) allInReach = std::none_of(facts, facts + n, outOfReach);
        if (!allInReach) {
            size_t kept = 0;
            triggers.clear();
            for (size_t i = 0; i < n; ++i) {
                const Facts& f = facts[i];
                if (outOfReach(f)) continue;
                if (f.trigger) triggers.push_back(static_cast<uint32_t>(kept));
                facts[kept++] = f;
            }
            n = kept;
        }
        // A shape is brought up to date only for colliders that some trigger tests, once a step.
        auto shapeOf = [](Facts& f) -> const ColliderShape& {
            if (!f.shape) {
                Collider& c = *f.c;
                if (!c.worldShape_) c.worldShape_ = std::make_unique<ColliderShape>();
                c.worldShape_->FollowInWorld(c);
                f.shape = c.worldShape_.get();
            }
            return *f.shape;
        };
        Facts* const end = facts + n;
        for (const uint32_t i : triggers) {
            Facts& t = facts[i];
            const uint32_t meets = layers.MaskOf(t.layer);
            const Rigidbody* const body = t.body;
            const GameObject* const owner = t.owner;
            const int id = t.c->InstanceID();
            for (Facts* cp = facts; cp != end; ++cp) {
                Facts& c = *cp;
                // Cheapest and most telling first: most colliders near a trigger ride its body.
                // A trigger sees what moves, or is seen by what moves: two colliders without a
                // body (both null) never meet, and the parts of one body never meet.
                if (c.body == body) continue;
                if (c.owner == owner) continue;  // itself too
                if (c.trigger && c.c->InstanceID() < id) continue;  // the pair is tested once
                if (!(meets & c.layerBit) && c.layerBit) continue;  // a layer out of range meets all
                if (!shapeOf(t).Overlaps(shapeOf(c))) continue;
                Collider* a = t.c;
                Collider* b = c.c;
                const uint64_t key = Key(a, b);
                auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                           [](const Pair& p, uint64_t k) { return p.key < k; });
                if (it == pairs_.end() || it->key != key) {
                    it = pairs_.insert(it, Pair{key, a, b, false});
                    out.push_back({true, a, b});
                }
                it->seen = true;
            }
        }
    }
    // Exits in key order; the pairs still seen close up in place.
    size_t kept = 0;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.seen) {
            if (kept != i) pairs_[kept] = std::move(p);
            ++kept;
            continue;
        }
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (a && b) out.push_back({false, a, b});
    }
    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(kept), pairs_.end());
}

void TriggerTracker::Forget(const Collider* c) {
    std::erase_if(pairs_, [c](const Pair& p) { return p.a == c || p.b == c || !p.a || !p.b; });
}

}  // namespace eng
