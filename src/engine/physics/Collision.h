#pragma once
// What a collision-enter report tells the receiver: the other collider, its object and tag, and
// where the two first touched (world space).
#include <string>
#include <vector>

#include "engine/util/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;       // the other collider
    Collider* otherCollider = nullptr;  // the receiver's own collider that was touched
    GameObject* gameObject = nullptr;   // the other collider's object
    Rigidbody* rigidbody = nullptr;     // the other object's body, when it has one
    std::string tag;                    // the other object's tag
    Vec2 point;                         // the first contact point
    std::vector<Vec2> contacts;         // every contact point of the touch

    bool CompareTag(const std::string& t) const { return tag == t; }
};

}  // namespace eng
