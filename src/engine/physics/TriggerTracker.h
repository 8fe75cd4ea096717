#pragma once
// Trigger overlaps, tested on world transforms after every step: a pair that starts to overlap
// enters, one that stops exits. A pair with a collider that went away is forgotten without an
// exit, so switching a trigger off and on again while overlapping enters again.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

class Collider;
class LayerMatrix;

class TriggerTracker {
public:
    struct Event {
        bool enter = true;
        Collider* a = nullptr;
        Collider* b = nullptr;
    };

    void Update(const std::vector<Collider*>& colliders, const LayerMatrix& layers, std::vector<Event>& out);
    void Forget(const Collider* c);
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        WeakRef<Collider> a, b;
        bool seen = false;
    };
    std::map<uint64_t, Pair> pairs_;  // ordered, so exits come out in a fixed order
};

}  // namespace eng
