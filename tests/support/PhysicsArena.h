#pragma once
// A small arena for physics tests: ground, ceiling and two walls tagged like the game's arena,
// stepped frame by frame in a headless world with a seeded random source.
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/ContactLog.h"
#include "support/TestWorld.h"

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
