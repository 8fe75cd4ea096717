/*
 * Closes off a space 10 wide and 10 high with four boxes that have no body, and adds balls and
 * further boxes to it on request.
 */
#include "support/PhysicsArena.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"

PhysicsArena::PhysicsArena() {
    // Positions are box centres: at y = -0.5 and 1 high, the top face lies at y = 0. The width of
    // 12 reaches x = -6 and 6, under the full thickness of both walls, so the corners stay closed.
    ground = AddBox("Ground", {0, -0.5f}, {2 * kHalfWidth + 2, 1});
    ground->SetTag("Ground_Normal");
    ceiling = AddBox("Ceiling", {0, kHeight + 0.5f}, {2 * kHalfWidth + 2, 1});
    leftWall = AddBox("WallLeft", {-kHalfWidth - 0.5f, kHeight / 2}, {1, kHeight});
    leftWall->SetTag("WallLeft_Normal");
    rightWall = AddBox("WallRight", {kHalfWidth + 0.5f, kHeight / 2}, {1, kHeight});
    rightWall->SetTag("WallRight_Normal");
}

eng::GameObject* PhysicsArena::AddBall(const std::string& name, eng::Vec2 pos, float radius, float mass) {
    eng::GameObject* g = world.CreateObject(name);
    g->SetPosition(pos);
    auto* body = g->AddComponent<eng::Rigidbody>();
    body->SetMass(mass);
    g->AddComponent<eng::CircleCollider>()->SetRadius(radius);
    return g;
}

eng::GameObject* PhysicsArena::AddBox(const std::string& name, eng::Vec2 pos, eng::Vec2 size, bool trigger,
                                      eng::GameObject* parent) {
    eng::GameObject* g = world.CreateObject(name, parent);
    g->SetPosition(pos);
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return g;
}
