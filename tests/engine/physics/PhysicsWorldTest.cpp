#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "support/PhysicsArena.h"

using eng::Rigidbody;
using eng::Vec2;

namespace {

TEST(Rigidbody, ForceModeChangesVelocityByForceTimesStepOverMass) {
    PhysicsArena a;
    auto* body = a.AddBall("Ball", {0, 5}, 0.5f, 2.0f)->GetComponent<Rigidbody>();
    body->AddForce({120, -60});
    EXPECT_FLOAT_EQ(body->velocity().x, 1.0f);  // 120 * (1/60) / 2
    EXPECT_FLOAT_EQ(body->velocity().y, -0.5f);
    body->AddForce({4, 0}, Rigidbody::ForceMode::Impulse);
    EXPECT_FLOAT_EQ(body->velocity().x, 3.0f);
}

TEST(Rigidbody, ConstraintsHoldTheFrozenPartAroundEachStep) {
    struct Case {
        Rigidbody::Constraints c;
        bool xMoves, yMoves;
    };
    for (Case k : {Case{Rigidbody::Constraints::None, true, true},
                   Case{Rigidbody::Constraints::FreezePositionX, false, true},
                   Case{Rigidbody::Constraints::FreezePosition, false, false},
                   Case{Rigidbody::Constraints::FreezeAll, false, false}}) {
        PhysicsArena a;
        eng::GameObject* ball = a.AddBall("Ball", {0, 5});
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetConstraints(k.c);
        body->SetVelocity({2, 0});
        a.Frames(20);
        EXPECT_EQ(ball->position().x != 0.0f, k.xMoves) << static_cast<int>(k.c);
        EXPECT_EQ(ball->position().y != 5.0f, k.yMoves) << static_cast<int>(k.c);
        if (!k.xMoves) {
            EXPECT_EQ(body->velocity().x, 0.0f);
        }
    }
}

TEST(Rigidbody, SimulationOffAndOnKeepsVelocity) {
    PhysicsArena a;
    eng::GameObject* ball = a.AddBall("Ball", {0, 5});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetGravityScale(0);
    body->SetVelocity({3, 1});
    body->SetSimulated(false);
    a.Frames(10);
    EXPECT_EQ(ball->position().xy(), Vec2(0, 5));  // held still while off
    body->SetSimulated(true);
    EXPECT_EQ(body->velocity(), Vec2(3, 1));
    a.Frames(1);
    EXPECT_NEAR(ball->position().x, 3.0f / 60.0f, 1e-4f);

    ball->SetActive(false);  // switching the object off is the same
    ball->SetActive(true);
    EXPECT_EQ(body->velocity(), Vec2(3, 1));
}

TEST(Rigidbody, TransformsFollowEachOtherBothWays) {
    PhysicsArena a;
    eng::GameObject* ball = a.AddBall("Ball", {0, 5});
    ball->GetComponent<Rigidbody>()->SetGravityScale(0);
    ball->SetPosition({2, 3, 7});  // moved by hand: the body follows before the next step
    a.Frames(1);
    EXPECT_EQ(ball->position(), eng::Vec3(2, 3, 7));
    ball->GetComponent<Rigidbody>()->SetVelocity({6, 0});
    a.Frames(10);
    EXPECT_NEAR(ball->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(ball->position().z, 7.0f);  // draw order is not physics
}

// The body a collider moves with is looked for again whenever a component comes or goes on the
// way up, and kept while none does.
TEST(PhysicsWorld, AColliderMovesWithTheBodyItsParentsHaveNow) {
    PhysicsArena a;
    eng::GameObject* holder = a.world.CreateObject("Holder");
    eng::GameObject* blade = a.world.CreateObject("Blade", holder);
    auto* shape = blade->AddComponent<eng::CircleCollider>();
    EXPECT_EQ(shape->attachedRigidbody(), nullptr);
    auto* body = holder->AddComponent<Rigidbody>();
    EXPECT_EQ(shape->attachedRigidbody(), body) << "a body added above it";
    auto* own = blade->AddComponent<Rigidbody>();
    EXPECT_EQ(shape->attachedRigidbody(), own) << "a body of its own comes first";
    a.world.Destroy(own);
    a.Frames(1);
    EXPECT_EQ(shape->attachedRigidbody(), body) << "its own body destroyed";
    a.world.Destroy(body);
    a.Frames(1);
    EXPECT_EQ(shape->attachedRigidbody(), nullptr) << "every body destroyed";
}

TEST(PhysicsWorld, StepsWithTheFixedStepOfScaledTime) {
    PhysicsArena a;
    a.AddBall("Ball", {0, 5});
    const int64_t start = a.physics().stepCount();
    a.Frames(10);
    EXPECT_EQ(a.physics().stepCount() - start, 10);
    a.world.time().SetTimeScale(0.2f);
    a.Frames(10);
    EXPECT_EQ(a.physics().stepCount() - start, 12);
    a.world.time().SetTimeScale(0);
    a.Frames(10);
    EXPECT_EQ(a.physics().stepCount() - start, 12);
}

TEST(PhysicsWorld, CollisionEnterCarriesTheOtherObjectItsTagAndTheFirstContactPoint) {
    PhysicsArena a;
    eng::GameObject* ball = a.AddBall("Ball", {0, 2});
    auto* log = ball->AddComponent<ContactLog>();
    auto* groundLog = a.ground->AddComponent<ContactLog>();
    ASSERT_TRUE(a.StepUntil([&] { return log->Count("collision") > 0; }, 120));
    const auto& e = log->entries.front();
    EXPECT_EQ(e.other, "Ground");
    EXPECT_EQ(e.tag, "Ground_Normal");
    EXPECT_NEAR(e.point.x, 0.0f, 0.01f);
    EXPECT_NEAR(e.point.y, 0.0f, 0.05f);  // on the ground's top face
    EXPECT_EQ(groundLog->Count("collision", "Ball"), 1);
    a.Frames(30);  // resting on the ground is one touch, not one per step
    EXPECT_EQ(log->Count("collision", "Ground"), 1);
}

TEST(Rigidbody, ContactsListWhatTheBodyStillTouchesAfterTheEnterReport) {
    PhysicsArena a;
    eng::GameObject* ball = a.AddBall("Ball", {-4, 2});
    auto* body = ball->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->GetContacts().empty());
    a.Frames(90);  // landed and resting on the ground, against the left wall
    ball->SetPosition({-4.5f, 0.5f});
    a.Frames(2);
    std::vector<std::string> tags;
    for (const eng::Collision& c : body->GetContacts()) {
        tags.push_back(c.tag);
        EXPECT_EQ(c.otherCollider, ball->GetComponent<eng::Collider>());
        EXPECT_FALSE(c.contacts.empty());
    }
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"Ground_Normal", "WallLeft_Normal"}));
    ball->SetPosition({0, 5});
    body->SetVelocity({0, 0});
    a.Frames(1);
    EXPECT_TRUE(body->GetContacts().empty());
}

TEST(PhysicsWorld, ReportForAReceiverSwitchedOffByAnEarlierHandlerIsDropped) {
    PhysicsArena a;
    // Two balls land in the same step; the first one's handler switches the second one off.
    eng::GameObject* first = a.AddBall("First", {-2, 2});
    eng::GameObject* second = a.AddBall("Second", {2, 2});
    auto* firstLog = first->AddComponent<ContactLog>();
    auto* secondLog = second->AddComponent<ContactLog>();
    auto* groundLog = a.ground->AddComponent<ContactLog>();
    firstLog->hook = [&](const ContactLog::Entry&) { second->SetActive(false); };
    ASSERT_TRUE(a.StepUntil([&] { return firstLog->Count("collision") > 0; }, 120));
    EXPECT_EQ(secondLog->Count("collision"), 0);
    EXPECT_EQ(groundLog->Count("collision", "First"), 1);
    EXPECT_EQ(groundLog->Count("collision", "Second"), 0);  // its other collider went off too
    EXPECT_EQ(a.physics().pendingReports(), 0u);
}

TEST(PhysicsWorld, LayerMatrixFromContentKeepsIgnoredLayersApart) {
    PhysicsArena a;
    EXPECT_FALSE(a.physics().LayersCollide(eng::Templates::LayerFromName("UI"), 0));
    EXPECT_TRUE(a.physics().LayersCollide(eng::Templates::LayerFromName("PlayerRed"), 0));
    eng::GameObject* ball = a.AddBall("Ball", {0, 2});
    ball->SetLayer(eng::Templates::LayerFromName("UI"));
    a.Frames(90);
    EXPECT_LT(ball->position().y, -1.0f);  // fell through the ground
}

TEST(PhysicsWorld, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    PhysicsArena a;
    eng::GameObject* near = a.AddBox("Near", {2, 5}, {1, 1});
    eng::GameObject* far = a.AddBox("Far", {4, 5}, {1, 1}, /*trigger=*/true);
    far->SetLayer(eng::Templates::LayerFromName("LobbySelect"));
    a.Frames(1);
    auto hit = a.physics().Raycast({0, 5}, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), near);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    const uint32_t lobby = eng::PhysicsWorld::GetMask({"LobbySelect"});
    hit = a.physics().Raycast({0, 5}, {1, 0}, 100, lobby);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), far);
    EXPECT_FALSE(a.physics().Raycast({0, 5}, {1, 0}, 3, lobby));  // too short
    hit = a.physics().Raycast({4.2f, 5.1f}, {0, 0}, 1000, lobby);  // a pick at a point
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->distance, 0.0f);
}

// A trigger on a child of a moving body, swept by that child's own clip across a static wall.
struct SweepingBlade {
    PhysicsArena a;
    eng::GameObject* holder;
    eng::GameObject* blade;
    ContactLog* log;

    SweepingBlade() {
        holder = a.AddBall("Holder", {3, 5});
        auto* body = holder->GetComponent<Rigidbody>();
        body->SetConstraints(Rigidbody::Constraints::FreezeAll);
        blade = a.AddBox("Blade", {3, 5}, {0.4f, 0.4f}, /*trigger=*/true, holder);
        blade->SetLocalPosition({0, 0, 0});
        log = blade->AddComponent<ContactLog>();
        auto clip = eng::AnimationClip::FromJson(nlohmann::json::parse(R"({
            "name": "Swing", "length": 1, "wrap": "Loop",
            "tracks": [{"path": "", "property": "position.x",
                        "curve": {"keys": [[0, 0], [0.5, 2.5], [1, 0]]}}]})"));
        auto* anim = blade->AddComponent<eng::Animation>();
        anim->AddClip(clip, "Swing");
        anim->Play("Swing");
    }
};

TEST(TriggerVolume, AnimatedChildEntersTheWallAgainOnEverySwing) {
    SweepingBlade s;
    s.a.Frames(60 * 3);
    EXPECT_EQ(s.log->Count("enter", "WallRight"), 3);
    EXPECT_EQ(s.log->Count("exit", "WallRight"), 3);
    EXPECT_EQ(s.log->Count("enter", "Holder"), 0);  // its own body is no target
}

TEST(TriggerVolume, EntersWhenSwitchedOnWhileOverlappingAndStaysSilentWhileHidden) {
    SweepingBlade s;
    s.blade->GetComponent<eng::Animation>()->Stop();
    s.blade->SetLocalPosition({2.0f, 0, 0});  // inside the wall
    s.a.Frames(2);
    EXPECT_EQ(s.log->Count("enter", "WallRight"), 1);
    s.blade->SetActive(false);
    s.a.Frames(5);
    EXPECT_EQ(s.log->Count("exit"), 0);  // hidden, not left
    s.blade->SetActive(true);
    s.a.Frames(2);
    EXPECT_EQ(s.log->Count("enter", "WallRight"), 2);
}

TEST(TriggerVolume, BothSidesHearTheEnter) {
    PhysicsArena a;
    eng::GameObject* ball = a.AddBall("Ball", {0, 3});
    auto* ballLog = ball->AddComponent<ContactLog>();
    eng::GameObject* zone = a.AddBox("Zone", {0, 1}, {2, 1}, /*trigger=*/true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    ASSERT_TRUE(a.StepUntil([&] { return zoneLog->Count("enter", "Ball") > 0; }, 120));
    EXPECT_EQ(ballLog->Count("enter", "Zone"), 1);
    EXPECT_EQ(zoneLog->Count("enter", "Ground"), 0);  // two unmoving things never meet
}

// The body a trigger moves with is kept between steps: moving the trigger under the body it
// touches makes them parts of one body (which never meet), and moving it back makes them meet.
TEST(TriggerVolume, MovedUnderTheBodyItTouchesLeavesItAndMeetsItAgainWhenMovedBack) {
    PhysicsArena a;
    eng::GameObject* holder = a.AddBall("Holder", {-3, 5});
    eng::GameObject* target = a.AddBall("Target", {3, 5});
    for (eng::GameObject* g : {holder, target}) g->GetComponent<Rigidbody>()->SetConstraints(Rigidbody::Constraints::FreezeAll);
    eng::GameObject* blade = a.AddBox("Blade", {3, 5}, {0.4f, 0.4f}, /*trigger=*/true, holder);
    blade->SetPosition({3, 5, 0});
    auto* log = blade->AddComponent<ContactLog>();
    a.Frames(2);
    ASSERT_EQ(log->Count("enter", "Target"), 1);

    blade->SetParent(target);
    blade->SetPosition({3, 5, 0});
    a.Frames(2);
    EXPECT_EQ(log->Count("exit", "Target"), 1);

    blade->SetParent(holder);
    blade->SetPosition({3, 5, 0});
    a.Frames(2);
    EXPECT_EQ(log->Count("enter", "Target"), 2);
    EXPECT_EQ(log->Count("enter", "Holder"), 0);
}

// Reports of one step come in a fixed order: enters as each live trigger (in the order the
// colliders came) meets the colliders after it, both sides in a row with the trigger first; then
// exits, by the pair's two colliders in the order they came. Game handlers act in this order.
TEST(TriggerVolume, ReportsOfOneStepComeTriggerByTriggerThenExitsPairByPair) {
    PhysicsArena a;
    std::vector<std::string> heard;
    auto listen = [&](eng::GameObject* g) {
        g->AddComponent<ContactLog>()->hook = [&heard, g](const ContactLog::Entry& e) {
            heard.push_back(g->name() + " " + e.kind + " " + e.other);
        };
    };
    eng::GameObject* left = a.AddBall("Left", {-3, 5});
    eng::GameObject* right = a.AddBall("Right", {3, 5});
    for (eng::GameObject* g : {left, right}) {
        g->GetComponent<Rigidbody>()->SetConstraints(Rigidbody::Constraints::FreezeAll);
        listen(g);
    }
    eng::GameObject* boxA = a.AddBox("BoxA", {-3, 8}, {1, 1}, /*trigger=*/true);
    eng::GameObject* ring = a.world.CreateObject("Ring");
    ring->SetPosition(Vec2{0, 8});
    auto* ringShape = ring->AddComponent<eng::CircleCollider>();
    ringShape->SetRadius(0.5f);
    ringShape->SetTrigger(true);
    eng::GameObject* boxC = a.AddBox("BoxC", {3, 8}, {1, 1}, /*trigger=*/true);
    for (eng::GameObject* g : {boxA, ring, boxC}) listen(g);
    a.Frames(2);
    ASSERT_TRUE(heard.empty());

    boxA->SetPosition(Vec2{-3, 5});
    ring->SetPosition(Vec2{3, 5});
    boxC->SetPosition(Vec2{3, 5});
    a.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"BoxA enter Left", "Left enter BoxA", "Ring enter Right",
                                               "Right enter Ring", "BoxC enter Right", "Right enter BoxC"}));

    // The ring goes silently; the boxes trade places, so the box takes the ring's place in the
    // step's lists.
    heard.clear();
    ring->SetActive(false);
    boxA->SetPosition(Vec2{3, 5});
    boxC->SetPosition(Vec2{-3, 5});
    a.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"BoxA enter Right", "Right enter BoxA", "BoxC enter Left",
                                               "Left enter BoxC", "BoxA exit Left", "Left exit BoxA",
                                               "BoxC exit Right", "Right exit BoxC"}));

    heard.clear();
    ring->SetActive(true);
    boxA->SetPosition(Vec2{0, 8});
    a.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Ring enter Right", "Right enter Ring", "BoxA exit Right",
                                               "Right exit BoxA"}));
}

// A trigger meets only what its layer touches; the colliders it cannot meet drop out of the
// step's lists without changing who meets whom or the order of the reports.
TEST(TriggerVolume, MeetsOnlyTheLayersItsLayerTouchesInTheUsualOrder) {
    PhysicsArena a;
    std::vector<std::string> heard;
    const int lobby = eng::Templates::LayerFromName("LobbySelect");  // touches no named layer
    constexpr int kUnnamed = 9;                                        // touches every layer
    eng::GameObject* plain = a.AddBall("Plain", {-1, 5});
    eng::GameObject* odd = a.AddBall("Odd", {1, 5});
    odd->SetLayer(kUnnamed);
    eng::GameObject* first = a.AddBox("First", {0, 5}, {3, 1}, /*trigger=*/true);
    eng::GameObject* second = a.AddBox("Second", {0, 5}, {3, 1}, /*trigger=*/true);
    for (eng::GameObject* g : {plain, odd}) g->GetComponent<Rigidbody>()->SetConstraints(Rigidbody::Constraints::FreezeAll);
    for (eng::GameObject* g : {plain, odd, first, second}) {
        g->AddComponent<ContactLog>()->hook = [&heard, g](const ContactLog::Entry& e) {
            heard.push_back(g->name() + " " + e.kind + " " + e.other);
        };
    }
    first->SetLayer(lobby);
    second->SetLayer(lobby);
    a.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"First enter Odd", "Odd enter First", "Second enter Odd",
                                               "Odd enter Second"}));

    // With one trigger back on a layer that touches all, the plain ball is met too.
    heard.clear();
    second->SetLayer(0);
    a.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Second enter Plain", "Plain enter Second"}));
}

// A trigger's shape is kept from step to step and placed again only when something it is made
// from changed: every change below, seen or not by a setter, brings the trigger onto the target
// and must be met at once, and a shape that stays put must not leave it afterwards.
TEST(TriggerVolume, KeptShapeFollowsEveryChangeOfWhatItIsMadeFrom) {
    struct Rig {
        PhysicsArena a;
        eng::GameObject* base;   // root
        eng::GameObject* stand;  // under base, at (0, 5)
        eng::GameObject* blade;  // under stand, a trigger box 0.4 wide at the stand
        eng::BoxCollider* box;
        eng::GameObject* target;  // a held ball at (3, 5), 2.3 away
        Rig() {
            base = a.world.CreateObject("Base");
            stand = a.world.CreateObject("Stand", base);
            blade = a.AddBox("Blade", {0, 0}, {0.4f, 0.4f}, /*trigger=*/true, stand);
            box = blade->GetComponent<eng::BoxCollider>();
            // Moved up only now, so that where the blade stands is read by the trigger pass alone
            // (the box read it while it was briefly solid), as for a trigger loaded from content.
            stand->SetLocalPosition({0, 5, 0});
            target = a.AddBall("Target", {3, 5});
            target->GetComponent<Rigidbody>()->SetConstraints(Rigidbody::Constraints::FreezeAll);
        }
    };
    struct Case {
        const char* what;
        std::function<void(Rig&)> before, change;
    };
    const auto none = [](Rig&) {};
    const int lobby = eng::Templates::LayerFromName("LobbySelect");  // touches no named layer
    const Case cases[] = {
        {"grandparent moved", none, [](Rig& r) { r.base->SetLocalPosition({3, 0, 0}); }},
        {"parent moved", none, [](Rig& r) { r.stand->SetLocalPosition({3, 5, 0}); }},
        {"parent scaled", none, [](Rig& r) { r.stand->SetLocalScale({14, 1, 1}); }},
        {"scaled", none, [](Rig& r) { r.blade->SetLocalScale({14, 1, 1}); }},
        {"mirrored around its offset", [](Rig& r) { r.box->offset = {-2.8f, 0}; },
         [](Rig& r) { r.blade->SetLocalScale({-1, 1, 1}); }},
        {"turned around its offset", [](Rig& r) { r.box->offset = {0, -3}; },
         [](Rig& r) { r.blade->SetLocalRotation(90); }},
        {"parent turned", [](Rig& r) { r.blade->SetLocalPosition({0, 3, 0}); },
         [](Rig& r) { r.stand->SetLocalRotation(-90); }},
        {"offset written", none, [](Rig& r) { r.box->offset = {3, 0}; }},
        {"size written", none, [](Rig& r) { r.box->size = {5.6f, 0.4f}; }},
        {"moved while switched off", none,
         [](Rig& r) {
             r.blade->SetActive(false);
             r.a.Frames(1);
             r.base->SetLocalPosition({3, 0, 0});
             r.a.Frames(1);
             r.blade->SetActive(true);
         }},
        {"moved to another parent", none,
         [](Rig& r) {
             eng::GameObject* rail = r.a.world.CreateObject("Rail");
             rail->SetLocalPosition({3, 5, 0});
             r.blade->SetParent(rail);
         }},
        {"parent moved to another parent", none,
         [](Rig& r) {
             eng::GameObject* rail = r.a.world.CreateObject("Rail");
             rail->SetLocalPosition({3, 0, 0});
             r.stand->SetParent(rail);
         }},
        {"size set while switched off", none,
         [](Rig& r) {
             r.blade->SetActive(false);
             r.a.Frames(1);
             r.box->SetSize({5.6f, 0.4f});
             r.a.Frames(1);
             r.blade->SetActive(true);
         }},
        {"target grown", none, [](Rig& r) { r.target->GetComponent<eng::CircleCollider>()->SetRadius(2.9f); }},
        {"target moved by its parent",
         [](Rig& r) { r.target->SetParent(r.a.world.CreateObject("Dolly")); },
         [](Rig& r) { r.target->parent()->SetLocalPosition({-3, 0, 0}); }},
        {"target moved while on a layer the trigger does not meet", [lobby](Rig& r) { r.target->SetLayer(lobby); },
         [](Rig& r) {
             r.target->SetPosition({0, 5, 0});
             r.a.Frames(1);
             r.target->SetLayer(0);
         }},
    };
    for (const Case& c : cases) {
        Rig r;
        auto* log = r.blade->AddComponent<ContactLog>();
        c.before(r);
        r.a.Frames(2);
        ASSERT_EQ(log->Count("enter"), 0) << c.what;
        c.change(r);
        r.a.Frames(1);
        EXPECT_EQ(log->Count("enter", "Target"), 1) << c.what;
        r.a.Frames(2);
        EXPECT_EQ(log->Count("exit"), 0) << c.what;
    }
}

// A pile of balls dropped into a fresh screen's box, after `roam` frames of an earlier screen in
// which a ball that stays across the load roamed and other bodies came and went (as a lobby's
// fighters do for as long as a server takes to answer).
std::vector<float> PileAfterEarlierScreen(int roam) {
    PhysicsArena a;
    eng::GameObject* kept = a.AddBall("Kept", {-4, 8}, 0.4f);
    a.world.KeepAcrossLoads(kept);
    kept->GetComponent<Rigidbody>()->SetVelocity({9, 3});
    std::vector<eng::GameObject*> visitors;
    for (int i = 0; i < roam; ++i) {
        if (i % 2 == 0)
            visitors.push_back(a.AddBall("Visitor", {static_cast<float>(i % 9) - 4, 6}, 0.3f));
        if (i % 5 == 4 && !visitors.empty()) {
            a.world.Destroy(visitors.front());
            visitors.erase(visitors.begin());
        }
        a.Frames(1);
    }
    kept->SetActive(false);
    EXPECT_TRUE(a.world.LoadScreen("Boot"));
    a.AddBox("Ground", {0, -0.5f}, {12, 1});
    a.AddBox("WallLeft", {-5.5f, 5}, {1, 10});
    a.AddBox("WallRight", {5.5f, 5}, {1, 10});
    std::vector<eng::GameObject*> pile;
    for (int i = 0; i < 24; ++i)
        pile.push_back(a.AddBall("Pile", {-3.0f + static_cast<float>(i % 6) * 1.1f + 0.01f * static_cast<float>(i),
                                          1.0f + static_cast<float>(i / 6) * 1.2f},
                                 0.5f));
    a.Frames(300);
    std::vector<float> at;
    for (eng::GameObject* g : pile) {
        at.push_back(g->position().x);
        at.push_back(g->position().y);
    }
    return at;
}

TEST(PhysicsWorld, AScreenPlaysTheSameHoweverLongTheLastOneRan) {
    const std::vector<float> shortWait = PileAfterEarlierScreen(40);
    EXPECT_EQ(PileAfterEarlierScreen(97), shortWait);
    EXPECT_EQ(PileAfterEarlierScreen(180), shortWait);
}

}  // namespace
