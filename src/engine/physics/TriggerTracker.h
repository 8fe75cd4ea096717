#pragma once
// Trigger overlaps, tested on world transforms after every step: a pair that starts to overlap
// enters, one that stops exits. A pair with a collider that went away is forgotten without an
// exit, so switching a trigger off and on again while overlapping enters again.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

class Collider;
class ColliderShape;
class GameObject;
class LayerMatrix;
class Rigidbody;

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
        uint64_t key;
        WeakRef<Collider> a, b;
        bool seen = false;
    };
    // What the pair test reads of a collider, read once a step rather than once a pair.
    struct Facts {
        Collider* c;
        const GameObject* owner;
        Rigidbody* body;
        int layer;
        uint32_t layerBit;  // 0 for a layer out of range
        bool trigger;
        const ColliderShape* shape;  // once placed this step
    };
    // By key, so exits come out in a fixed order. A handful at most: a sorted list, walked in
    // place, is cheaper than a tree's nodes.
    std::vector<Pair> pairs_;
    // A step's lists, kept for their room.
    std::vector<Facts> live_;
    std::vector<uint32_t> triggers_;  // places of the live triggers in live_
};

}  // namespace eng
