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
    for (auto& [key, p] : pairs_) p.seen = false;
    // Who is live, read once a step (nothing in this pass switches a collider), and the layers
    // the live triggers touch.
    std::vector<Facts>& live = live_;
    live.clear();
    std::vector<uint32_t>& triggers = triggers_;  // places in live
    triggers.clear();
    uint32_t reach = 0;
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled()) continue;
        const GameObject& g = c->gameObject();
        const int layer = g.layer();
        if (c->isTrigger) {
            triggers.push_back(static_cast<uint32_t>(live.size()));
            reach |= layers.MaskOf(layer);
        }
        const uint32_t bit = layer >= 0 && layer < LayerMatrix::kLayers ? 1u << layer : 0u;
        live.push_back({c, &g, nullptr, layer, bit, c->InstanceID(), c->isTrigger, nullptr});
    }
    if (!triggers.empty()) {
        // A solid collider on a layer no live trigger touches meets none: it is left out before
        // its body is looked up or its shape placed. The rest keep their order.
        const auto outOfReach = [reach](const Facts& f) { return !f.trigger && !LayerMatrix::InMask(reach, f.layer); };
        if (reach != 0xffffffffu && std::any_of(live.begin(), live.end(), outOfReach)) {
            size_t kept = 0;
            triggers.clear();
            for (const Facts& f : live) {
                if (outOfReach(f)) continue;
                if (f.trigger) triggers.push_back(static_cast<uint32_t>(kept));
                live[kept++] = f;
            }
            live.resize(kept);
        }
        for (Facts& f : live) f.body = f.c->BodyAt(f.owner->world().hierarchyVersion());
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
        Facts* const facts = live.data();
        const size_t n = live.size();
        for (const uint32_t i : triggers) {
            Facts& t = facts[i];
            const uint32_t meets = layers.MaskOf(t.layer);
            for (size_t j = 0; j < n; ++j) {
                Facts& c = facts[j];
                if (t.owner == c.owner) continue;  // itself too
                if (c.trigger && c.id < t.id) continue;  // the pair is tested once
                if (!(meets & c.layerBit) && c.layerBit) continue;  // a layer out of range meets all
                // A trigger sees what moves, or is seen by what moves: two colliders without a
                // body (both null) never meet, and the parts of one body never meet.
                if (t.body == c.body) continue;
                if (!shapeOf(t).Overlaps(shapeOf(c))) continue;
                Collider* a = t.c;
                Collider* b = c.c;
                const uint64_t key = Key(a, b);
                auto it = pairs_.lower_bound(key);
                if (it == pairs_.end() || it->first != key) {
                    it = pairs_.emplace_hint(it, key, Pair{a, b, false});
                    out.push_back({true, a, b});
                }
                it->second.seen = true;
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
