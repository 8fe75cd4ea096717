#pragma once
// A small arena for physics tests: ground, ceiling and two walls tagged like the game's arena,
// stepped frame by frame in a headless world with a seeded random source.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

// Writes down every physics report its object receives; an optional hook runs on each.
struct ContactLog : eng::Component {
    struct Entry {
        std::string kind;   // "collision", "enter", "exit"
        std::string other;  // the other object's name
        std::string tag;
        eng::Vec2 point;
    };
    std::vector<Entry> entries;
    std::function<void(const Entry&)> hook;

    void OnCollisionEnter(const eng::Collision& c) override { Add({"collision", c.gameObject->name(), c.tag, c.point}); }
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    int Count(const std::string& kind, const std::string& other = "") const;

private:
    void Add(Entry e) {
        entries.push_back(e);
        if (hook) hook(e);
    }
};

struct PhysicsArena : TestWorld {
    // Inner faces: ground y = 0, ceiling y = 10, walls x = -5 and x = 5.
    static constexpr float kHalfWidth = 5.0f;
    static constexpr float kHeight = 10.0f;

    PhysicsArena();
    eng::PhysicsWorld& physics() { return eng::PhysicsWorld::Of(world); }

    eng::GameObject* AddBall(const std::string& name, eng::Vec2 pos, float radius = 0.5f, float mass = 1.0f);
    // A box collider; static unless the object gets a body.
    eng::GameObject* AddBox(const std::string& name, eng::Vec2 pos, eng::Vec2 size, bool trigger = false,
                            eng::GameObject* parent = nullptr);

    eng::GameObject* ground = nullptr;
    eng::GameObject* ceiling = nullptr;
    eng::GameObject* leftWall = nullptr;
    eng::GameObject* rightWall = nullptr;
};
