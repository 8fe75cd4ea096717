// A whole headless duel, from building the arena to the result, against bare Box2D stepping the
// same bodies (copied from the duel's scene once the fighters are placed) for the same
// number of frames. Each run times both and reports match_over_bare (the match's set-up included);
// the goal is at most 1.3. The first benchmark of the process also reports its first match alone
// (cold_*, goal at most 2), the cost a single headless `--match` run sees beyond the process's
// own start.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/result/GameResultInfo.h"
#include "battle/ports/IResultPopups.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"

namespace {

constexpr float kH = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 60 * 30;

struct ResultSeen : eng::Component, IResultPopups {
    bool open = false;
    void OpenPopup_GameResult(GameResultInfo&) override { open = true; }
    void OpenPopup_BattleModeGameResult(GameResultInfo&) override { open = true; }
};

// The duel's solid bodies as bare Box2D: one body per simulated rigidbody with its colliders, one
// static body per collider without one, at their world positions, with their masses, velocities,
// friction and bounce. Trigger volumes are the engine's own overlap tests, not Box2D shapes.
std::unique_ptr<b2World> BareCopy(eng::World& world) {
    const eng::Vec2 g = eng::PhysicsWorld::Of(world).gravity();
    auto bare = std::make_unique<b2World>(b2Vec2(g.x, g.y));
    bare->SetAllowSleeping(false);  // as the engine's world: fighters never rest
    auto addShape = [](b2Body* body, const eng::Collider& c, eng::Vec2 at) {
        const eng::Collider::Geometry geo = c.geometry();
        const eng::Vec3 scale = c.gameObject().lossyScale();
        const float sx = std::abs(scale.x), sy = std::abs(scale.y);
        b2FixtureDef fd;
        fd.friction = c.friction;
        fd.restitution = c.bounciness;
        fd.density = 1;
        b2CircleShape circle;
        b2PolygonShape box;
        const b2Vec2 centre(at.x + c.offset.x * sx, at.y + c.offset.y * sy);
        if (geo.circle) {
            circle.m_radius = geo.radius * std::max(sx, sy);
            circle.m_p = centre;
            fd.shape = &circle;
        } else {
            box.SetAsBox(std::max(geo.halfSize.x * sx, 0.01f), std::max(geo.halfSize.y * sy, 0.01f), centre, 0);
            fd.shape = &box;
        }
        body->CreateFixture(&fd);
    };
    for (eng::Rigidbody* rb : world.FindObjectsOfType<eng::Rigidbody>()) {
        if (!rb->simulated()) continue;
        b2BodyDef def;
        def.type = rb->bodyType() == eng::Rigidbody::BodyType::Static      ? b2_staticBody
                   : rb->bodyType() == eng::Rigidbody::BodyType::Kinematic ? b2_kinematicBody
                                                                            : b2_dynamicBody;
        const eng::Vec3 p = rb->gameObject().position();
        def.position = {p.x, p.y};
        def.linearVelocity = {rb->velocity().x, rb->velocity().y};
        def.gravityScale = rb->gravityScale();
        b2Body* body = bare->CreateBody(&def);
        for (eng::Collider* c : world.FindObjectsOfType<eng::Collider>())
            if (!c->isTrigger && c->attachedRigidbody() == rb) {
                const eng::Vec3 cp = c->gameObject().position();
                addShape(body, *c, {cp.x - p.x, cp.y - p.y});
            }
        if (def.type == b2_dynamicBody) {
            b2MassData md;
            body->GetMassData(&md);
            if (md.mass > 0) md.I *= rb->mass() / md.mass;
            md.mass = rb->mass();
            body->SetMassData(&md);
        }
    }
    for (eng::Collider* c : world.FindObjectsOfType<eng::Collider>()) {
        if (c->isTrigger || c->attachedRigidbody()) continue;
        b2BodyDef def;
        const eng::Vec3 p = c->gameObject().position();
        def.position = {p.x, p.y};
        addShape(bare->CreateBody(&def), *c, {0, 0});
    }
    return bare;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DuelOverBareBox2D(benchmark::State& state, const char* mode, uint64_t seed) {
    eng::Audio::UseSilence();
    RegisterGameComponents();
    const nlohmann::json values = PlayTestScene::ModeValues(mode);
    if (values.is_null()) {
        state.SkipWithError("no such mode in the test match scene");
        return;
    }
    // The process's first match pays for what later ones find parsed and cached already (a
    // headless `--match` run is such a first match): it is reported on its own, as cold_*, and
    // left out of the other figures, which are those of a process that has played before.
    static bool processFirst = true;
    double matchSeconds = 0, bareSeconds = 0, setUpSeconds = 0, firstFrameSeconds = 0;
    int measured = 0;
    int frames = 0;
    int bodies = 0;
    int components = 0;
    for (auto _ : state) {
        std::unique_ptr<b2World> bare;
        int n = 0;
        double setUp = 0, firstFrame = 0, match = 0;
        {
            const auto t0 = std::chrono::steady_clock::now();
            TestWorld t(seed);
            auto* seen = t.world.CreateObject("ResultSeen")->AddComponent<ResultSeen>();
            GamePorts ports;
            ports.battle.resultPopups = seen;
            GameWiring wiring(t.world, ports);
            PlayTestScene::Build(t.world, values, true);
            setUp = Seconds(std::chrono::steady_clock::now() - t0);
            const auto beforeFirst = std::chrono::steady_clock::now();
            t.world.Step();  // the scene starts: saved data, tables, effect pools, the match set-up
            firstFrame = Seconds(std::chrono::steady_clock::now() - beforeFirst);
            n = 1;
            // Snapshot outside the timed part: the fighters are placed, the match counts down.
            const auto paused = std::chrono::steady_clock::now();
            bare = BareCopy(t.world);
            components = static_cast<int>(t.world.FindObjectsOfType<eng::Component>(true).size());
            const auto resumed = std::chrono::steady_clock::now();
            while (!seen->open && n < kFrameLimit) {
                t.world.Step();
                ++n;
            }
            match = Seconds(std::chrono::steady_clock::now() - t0) - Seconds(resumed - paused);
            if (!seen->open) {
                state.SkipWithError("the duel never ended");
                return;
            }
        }
        bodies = bare->GetBodyCount();
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) bare->Step(kH, 8, 3);
        const double bareRun = Seconds(std::chrono::steady_clock::now() - t1);
        frames = n;
        if (processFirst) {
            processFirst = false;
            state.counters["cold_match_ms"] = match * 1e3;
            state.counters["cold_setup_ms"] = (setUp + firstFrame) * 1e3;
            state.counters["cold_over_bare"] = match / bareRun;
            continue;
        }
        ++measured;
        matchSeconds += match;
        setUpSeconds += setUp;
        firstFrameSeconds += firstFrame;
        bareSeconds += bareRun;
    }
    if (measured == 0) return;
    const double runs = measured;
    state.counters["frames"] = frames;
    state.counters["bodies"] = bodies;
    state.counters["components"] = components;
    state.counters["match_ms"] = matchSeconds / runs * 1e3;
    state.counters["setup_ms"] = setUpSeconds / runs * 1e3;
    state.counters["first_frame_ms"] = firstFrameSeconds / runs * 1e3;
    state.counters["bare_ms"] = bareSeconds / runs * 1e3;
    state.counters["match_over_bare"] = matchSeconds / bareSeconds;
}
BENCHMARK_CAPTURE(BM_DuelOverBareBox2D, 1on1_seed7, "1on1", 7)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DuelOverBareBox2D, battle_seed4, "battle", 4)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DuelOverBareBox2D, battle_seed1, "battle", 1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
