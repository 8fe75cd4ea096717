#pragma once
// A solid body moved by the physics world. Its object's world position and z rotation follow
// the body after every step; moving the object by hand moves the body before the next step.
//
// Forces: AddForce(f) in force mode changes the velocity by f * h / mass with the fixed step
// h = 1/60 s (a push spread over one step); an impulse changes it by f / mass.
// Constraints are held around every step: the frozen part of the position (and the rotation for
// FreezeAll) is put back after the step and its velocity zeroed.
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

class b2Body;

namespace eng {

class Collider;
class PhysicsWorld;

class Rigidbody final : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    enum class Constraints { None, FreezePositionX, FreezePosition, FreezeAll };
    enum class ForceMode { Force, Impulse };

    static constexpr float kStep = 1.0f / 60.0f;

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    Constraints constraints() const { return constraints_; }
    void SetConstraints(Constraints c) { constraints_ = c; }
    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    // A body that is not simulated neither moves nor touches anything; it keeps its velocity.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // The solid colliders touching this body after the last step, one entry per touch, filled
    // like a collision-enter report. A touch that goes on reports its enter once; this is how a
    // body asks what it still rests against.
    std::vector<Collision> GetContacts() const;

    // {"bodyType": "Dynamic", "mass": 1, "gravityScale": 1, "drag": 0, "angularDrag": 0.05,
    //  "constraints": "None", "freezeRotation": false, "simulated": true, "bullet": false}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class PhysicsWorld;
    void CreateBody();
    void ApplyMass();
    void RefreshEnabled();
    void ReattachColliders();
    // Inline, defined in PhysicsWorld.cpp: only the step calls them, in its loops.
    inline void BeforeStep();
    inline void AfterStep();
    void ForgetHandles();
    // Before the Box2D world goes: keeps the motion for the body made in the next one.
    void DropBody();
    void RemakeBody();
    b2Body* body() const { return body_; }

    WeakRef<PhysicsWorld> physics_;
    b2Body* body_ = nullptr;
    Vec2 pendingVelocity_;  // held until the body exists
    float pendingAngular_ = 0;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    BodyType bodyType_ = BodyType::Dynamic;
    Constraints constraints_ = Constraints::None;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool bullet_ = false;
    Vec2 heldPos_;
    float heldAngle_ = 0;
    Vec2 lastSyncedPos_;
    float lastSyncedRot_ = 0;
};

}  // namespace eng
