// The physics adapter against bare Box2D on the same scene: an arena of four static walls and
// 6 or 35 bouncing balls, stepped 10,800 times (three minutes of play). Each run times both and
// reports adapter_over_bare; the goal is at most 1.05.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "support/PhysicsArena.h"

namespace {

// Builds one arena twice from one list of starting positions and speeds, once with direct Box2D
// calls and once as JSON object trees, and times the same number of steps on each. Starts feeds
// both builders, which create the walls and then the balls in the same order, since Box2D's
// results depend on creation order. The benchmark checks after each pair of runs that the last
// ball ended in the same place in both worlds. A change to a wall, ball or step setting therefore
// has to be made on both sides.
constexpr int kSteps = 10800;
constexpr float kH = 1.0f / 60.0f;
constexpr float kRadius = 0.3f;

struct Start {
    float x, y, vx, vy;
};

// The fixed seed gives the same list on every call. Balls fill rows of seven, so i = 8 lands in
// column 1 of row 1, at x = -4 + 1.3 = -2.7 and y = 1 + 1.5 = 2.5. The smallest spacing, 1.3,
// exceeds the 0.6 diameter, so no two balls start overlapping.
std::vector<Start> Starts(int count) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> speed(-6, 6);
    std::vector<Start> out;
    for (int i = 0; i < count; ++i)
        out.push_back({-4.0f + static_cast<float>(i % 7) * 1.3f, 1.0f + static_cast<float>(i / 7) * 1.5f,
                       speed(rng), speed(rng)});
    return out;
}

std::unique_ptr<b2World> BareScene(const std::vector<Start>& starts) {
    auto w = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    // Keeps every ball in the solver on each step, even one that has come to rest.
    w->SetAllowSleeping(false);
    auto wall = [&](float x, float y, float hx, float hy) {
        b2BodyDef def;
        def.position = {x, y};
        b2Body* b = w->CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents, and CreateFixture copies the shape, so a local box is
        // enough.
        box.SetAsBox(hx, hy);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    };
    const float hw = PhysicsArena::kHalfWidth, h = PhysicsArena::kHeight;
    // The floor's centre is half a unit below zero with a half height of 0.5, so its top face is
    // exactly y = 0. The extra 1 in width reaches the outer edges of the side walls and closes the
    // corners.
    wall(0, -0.5f, hw + 1, 0.5f);
    wall(0, h + 0.5f, hw + 1, 0.5f);
    wall(-hw - 0.5f, h / 2, 0.5f, h / 2);
    wall(hw + 0.5f, h / 2, 0.5f, h / 2);
    for (const Start& s : starts) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {s.x, s.y};
        def.linearVelocity = {s.vx, s.vy};
        def.angularDamping = 0.05f;
        b2Body* b = w->CreateBody(&def);
        b2CircleShape c;
        c.m_radius = kRadius;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1;
        // Box2D mixes friction as the root of the product, so 0 against the wall's 0.4 gives 0;
        // for restitution the larger value wins, so each bounce uses 1.
        fd.friction = 0;
        fd.restitution = 1;
        b->CreateFixture(&fd);
        b2MassData md;  // mass 1, as the adapter sets it
        b->GetMassData(&md);
        // The inertia is scaled while md.mass still holds the old mass. With radius 0.3 and
        // density 1 the mass is about 0.283 and the inertia about 0.0127, which becomes 0.045 for
        // mass 1.
        md.I *= 1.0f / md.mass;
        md.mass = 1;
        // Has to follow CreateFixture, which recomputes the mass from the density.
        b->SetMassData(&md);
    }
    return w;
}

// The same scene as object trees made from JSON, as templates make them.
void AdapterScene(TestWorld& t, const std::vector<Start>& starts) {
    // Comes before the first InstantiateJson, because the trees below name their components by
    // type string.
    eng::RegisterEngineComponents();
    const float hw = PhysicsArena::kHalfWidth, h = PhysicsArena::kHeight;
    auto wall = [&](float x, float y, float hx, float hy) {
        // The collider's size is the full extent, so the half extents shared with BareScene are
        // doubled: hy = 0.5 gives a wall 1 high.
        eng::Templates::InstantiateJson(t.world, {{"name", "Wall"}, {"position", {x, y}},
            {"components", {{{"type", "BoxCollider"}, {"size", {2 * hx, 2 * hy}}}}}});
    };
    wall(0, -0.5f, hw + 1, 0.5f);
    wall(0, h + 0.5f, hw + 1, 0.5f);
    wall(-hw - 0.5f, h / 2, 0.5f, h / 2);
    wall(hw + 0.5f, h / 2, 0.5f, h / 2);
    for (const Start& s : starts) {
        eng::GameObject* g = eng::Templates::InstantiateJson(t.world, {{"name", "Ball"}, {"position", {s.x, s.y}},
            {"components", {{{"type", "Rigidbody"}, {"mass", 1}},
                            {{"type", "CircleCollider"}, {"radius", kRadius}, {"friction", 0}, {"bounciness", 1}}}}});
        // The JSON carries no velocity, so it is set on the finished object before the first step.
        g->GetComponent<eng::Rigidbody>()->SetVelocity({s.vx, s.vy});
    }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_AdapterOverBareBox2D(benchmark::State& state) {
    const auto starts = Starts(static_cast<int>(state.range(0)));
    double bare = 0, adapter = 0;
    bool bareFirst = true;
    // Scenes are built anew for each iteration, outside the two stopwatches. The library's own
    // time column still includes the building, so the counters are the figures to compare.
    for (auto _ : state) {
        auto w = BareScene(starts);
        TestWorld a;
        AdapterScene(a, starts);
        eng::PhysicsWorld& physics = eng::PhysicsWorld::Of(a.world);
        auto runBare = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            // 8 velocity and 3 position iterations per step.
            for (int i = 0; i < kSteps; ++i) w->Step(kH, 8, 3);
            bare += Seconds(std::chrono::steady_clock::now() - t0);
        };
        auto runAdapter = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kSteps; ++i) {
                physics.FixedStep(kH);
                // Delivering the reports counts towards the adapter's time.
                physics.DispatchReports();
            }
            adapter += Seconds(std::chrono::steady_clock::now() - t0);
        };
        if (bareFirst) {  // alternate the order so neither side always runs on a warm cache
            runBare();
            runAdapter();
        } else {
            runAdapter();
            runBare();
        }
        bareFirst = !bareFirst;
        // Both must have run the very same scene.
        const b2Body* last = w->GetBodyList();  // Box2D lists bodies newest first
        // Matches the newest body only while the last ball is also the last root created in the
        // adapter's world.
        const eng::Vec3 mine = a.world.roots().back()->position();
        if (std::abs(last->GetPosition().x - mine.x) > 1e-3f || std::abs(last->GetPosition().y - mine.y) > 1e-3f) {
            state.SkipWithError("the two scenes diverged");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    // Average milliseconds for a whole run of kSteps steps, not for one step.
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["adapter_ms"] = adapter / n * 1e3;
    state.counters["adapter_over_bare"] = adapter / bare;
}
BENCHMARK(BM_AdapterOverBareBox2D)->Arg(6)->Arg(35)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
