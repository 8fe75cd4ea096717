#pragma once
// The physics of one eng::World, stepped by its frame loop: FixedStep(h) advances Box2D by h and
// queues every report (collision enter, trigger enter and exit); DispatchReports() delivers them
// afterwards. A report whose receiver or other collider was switched off by an earlier handler
// of the same dispatch is dropped.
//
// Layers are the named layers of content/layers.json; content/physics.json holds the gravity and
// the pairs of layers that do not touch:
//   { "gravity": [0, -9.81], "ignore": [["UI", "Default"], ...] }
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/util/Math.h"

class b2World;

namespace eng {

class Collider;
class Rigidbody;

class PhysicsWorld : public Component, public FrameSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world's physics, made on first use on an object kept across screen loads.
    static PhysicsWorld& Of(World& world);

    void FixedStep(float h) override;
    void DispatchReports() override;
    void OnScreenLoading() override;

    // Box2D afresh, with every body and shape still alive put back in the order they came. Box2D's
    // pair order and proxy numbers follow everything it ever held (and where lobby fighters
    // roamed while a server was answering), and that order steers how a match plays out; a fresh
    // world makes a screen's physics depend on that screen alone.
    void Restart();

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    // Layers: bit i of a mask is layer i.
    static uint32_t GetMask(std::initializer_list<std::string_view> layerNames);
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    bool LayersCollide(int a, int b) const;
    void SetLayerCollision(int a, int b, bool collide);

    // The nearest collider (solid or trigger) on a layer of the mask along the ray; a collider
    // holding the origin is hit at distance 0. A zero direction tests the origin only.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      uint32_t layerMask = kAllLayers) const;

    int64_t stepCount() const { return steps_; }
    static constexpr int kMostContactPoints = 2;  // Box2D's most points of one touch
    size_t pendingReports() const;

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class ContactRecorder;
    friend class Rigidbody;
    struct Impl;
    b2World& b2();
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(Collider* collider);
    void Remove(Collider* collider);
    // Forgets the trigger overlaps of a collider that went away (no exit report).
    void DropOverlaps(Collider* collider);
    void QueueContact(Collider* a, Collider* b, const Vec2* points, int count);
    void LoadSettings();

    std::unique_ptr<Impl> impl_;
    World* world_ = nullptr;
    int64_t steps_ = 0;
};

}  // namespace eng
