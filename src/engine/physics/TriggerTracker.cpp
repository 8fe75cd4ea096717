#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <optional>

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

}  // namespace

void TriggerTracker::Update(const std::vector<Collider*>& colliders, const LayerMatrix& layers,
                            std::vector<Event>& out) {
    // Most steps of most screens: no trigger and nothing overlapping, so nothing to report.
    if (pairs_.empty() && std::none_of(colliders.begin(), colliders.end(), [](const Collider* c) { return c->isTrigger; }))
        return;
    for (auto& [key, p] : pairs_) p.seen = false;
    // The layers some live trigger touches: a solid collider on none of them meets no trigger,
    // so it is left out before its body is looked up or its shape placed.
    bool anyTrigger = false;
    uint32_t reach = 0;
    for (Collider* c : colliders)
        if (c->isTrigger && c->isActiveAndEnabled()) {
            anyTrigger = true;
            reach |= layers.MaskOf(c->gameObject().layer());
        }
    if (anyTrigger) {
        std::vector<Facts>& live = live_;
        live.clear();
        const bool everyLayer = reach == 0xffffffffu;
        for (Collider* c : colliders) {
            const GameObject& g = c->gameObject();
            if (!c->isTrigger && !everyLayer && !LayerMatrix::InMask(reach, g.layer())) continue;
            if (c->isActiveAndEnabled()) live.push_back({c, &g, c->attachedRigidbody(), g.layer(), c->InstanceID(), c->isTrigger});
        }
        // A shape is placed only for colliders that some trigger tests.
        std::vector<std::optional<ColliderShape>>& shapes = shapes_;
        shapes.assign(live.size(), std::nullopt);
        auto shapeOf = [&](size_t k) -> const ColliderShape& {
            if (!shapes[k]) shapes[k] = ColliderShape::InWorld(*live[k].c);
            return *shapes[k];
        };
        const Facts* const facts = live.data();
        const size_t n = live.size();
        for (size_t i = 0; i < n; ++i) {
            const Facts& t = facts[i];
            if (!t.trigger) continue;
            const uint32_t meets = layers.MaskOf(t.layer);
            for (size_t j = 0; j < n; ++j) {
                const Facts& c = facts[j];
                if (i == j || t.owner == c.owner) continue;
                if (c.trigger && c.id < t.id) continue;  // the pair is tested once
                if (!LayerMatrix::InMask(meets, c.layer)) continue;
                // A trigger sees what moves, or is seen by what moves: two colliders without a
                // body never meet, and the parts of one body never meet.
                if (!(t.body || c.body) || t.body == c.body) continue;
                if (!shapeOf(i).Overlaps(shapeOf(j))) continue;
                Collider* a = t.c;
                Collider* b = c.c;
                auto [it, added] = pairs_.try_emplace(Key(a, b), Pair{a, b, true});
                it->second.seen = true;
                if (added) out.push_back({true, a, b});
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
