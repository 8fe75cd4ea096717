#pragma once
// A collision shape on an object. A solid collider joins the body of the object's Rigidbody, or
// a static body of its own when the object has none. A trigger never pushes anything: the
// physics world tests it for overlaps on world transforms after every step and reports
// OnTriggerEnter / OnTriggerExit to the components of both objects.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class ColliderShape;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    // The shape in the object's own frame, before the object's scale.
    struct Geometry {
        bool circle = false;
        Vec2 halfSize;  // box
        float radius = 0;  // circle
    };

    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0.0f;

    void SetTrigger(bool trigger);
    void SetOffset(Vec2 o);
    // The body this collider moves with: its own object's, or the first one above it.
    Rigidbody* attachedRigidbody() const;
    virtual Geometry geometry() const = 0;

    // {"isTrigger": false, "offset": [x, y], "friction": 0.4, "bounciness": 0}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Puts a changed shape into the world.
    void Rebuild();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class TriggerTracker;
    // attachedRigidbody() with the world's hierarchy version already read: the trigger pass asks
    // every live collider every step, and the body is looked up again only after the tree changed.
    Rigidbody* BodyAt(uint64_t hierarchyVersion) const {
        if (bodyLookedUp_ && hierarchyVersion == bodyVersion_) return attachedBody_;
        return LookUpBody(hierarchyVersion);
    }
    Rigidbody* LookUpBody(uint64_t hierarchyVersion) const;
    // Puts the shape into the physics world (again), on the right body.
    void Attach();
    void Detach();
    // Refilters after a layer change, rebuilds after a scale change, moves an own static body.
    // Inline, defined in PhysicsWorld.cpp: only the step calls it, in its loop.
    inline void BeforeStep();
    void ForgetHandles();
    // Before the Box2D world goes (its shapes and own bodies go with it).
    void ForgetShape() {
        fixture_ = nullptr;
        ownStaticBody_ = nullptr;
    }

    WeakRef<PhysicsWorld> physics_;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownStaticBody_ = nullptr;
    int cachedLayer_ = -1;
    Vec2 cachedScale_;
    Vec2 lastSyncedPos_;
    float lastSyncedRot_ = 0;
    mutable Rigidbody* attachedBody_ = nullptr;
    mutable uint64_t bodyVersion_ = 0;
    mutable bool bodyLookedUp_ = false;
    // Its shape in world space as the trigger pass keeps it from step to step, made on first use.
    std::unique_ptr<ColliderShape> worldShape_;
};

}  // namespace eng
