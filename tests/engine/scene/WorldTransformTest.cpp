// World position, rotation and scale are kept between reads; whatever moves, each read must be
// the very value (bit for bit) that walking up the parents gives at that moment.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// The walk, written out plainly: every level scales, rotates, then moves the point.
Vec3 WalkToWorld(const GameObject* g, Vec3 p) {
    for (; g; g = g->parent()) {
        p = Vec3::Scale(p, g->localScale());
        if (g->localRotation() != 0) {
            const float r = g->localRotation() * eng::kDeg2Rad, c = std::cos(r), s = std::sin(r);
            p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
        }
        p = p + g->localPosition();
    }
    return p;
}
Vec3 WalkPosition(const GameObject& g) { return g.parent() ? WalkToWorld(g.parent(), g.localPosition()) : g.localPosition(); }
float WalkRotation(const GameObject& g) { return (g.parent() ? WalkRotation(*g.parent()) : 0.0f) + g.localRotation(); }
Vec3 WalkScale(const GameObject& g) {
    return g.parent() ? Vec3::Scale(WalkScale(*g.parent()), g.localScale()) : g.localScale();
}

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
std::string BitsOf(Vec3 v) {
    return std::to_string(Bits(v.x)) + "," + std::to_string(Bits(v.y)) + "," + std::to_string(Bits(v.z));
}

// A small tree: A > B > C > D, and a second root E with a child F.
struct Tree {
    TestWorld t;
    std::vector<GameObject*> all;
    GameObject *a, *b, *c, *d, *e, *f;
    Tree() {
        a = t.world.CreateObject("A");
        b = t.world.CreateObject("B", a);
        c = t.world.CreateObject("C", b);
        d = t.world.CreateObject("D", c);
        e = t.world.CreateObject("E");
        f = t.world.CreateObject("F", e);
        all = {a, b, c, d, e, f};
        a->SetLocalPosition({3, -2, 1});
        b->SetLocalPosition({0.5f, 1.25f, 0});
        b->SetLocalRotation(30);
        c->SetLocalPosition({-0.0f, 2, 0.5f});
        c->SetLocalScale({2, 0.5f, 1});
        d->SetLocalPosition({1, 1, 0});
        f->SetLocalPosition({-1, 4, 0});
    }
};

// Reads one world value of the object and compares it with the walk; returns what differs.
std::string CheckRead(const GameObject& g, int what) {
    switch (what) {
        case 0:
            if (BitsOf(g.position()) != BitsOf(WalkPosition(g)))
                return g.name() + ".position " + BitsOf(g.position()) + " != " + BitsOf(WalkPosition(g));
            break;
        case 1:
            if (Bits(g.rotation()) != Bits(WalkRotation(g))) return g.name() + ".rotation";
            break;
        default:
            if (BitsOf(g.lossyScale()) != BitsOf(WalkScale(g))) return g.name() + ".lossyScale";
            break;
    }
    return {};
}

std::string CheckAll(const Tree& tree, bool leavesFirst) {
    std::string out;
    for (size_t i = 0; i < tree.all.size(); ++i) {
        const GameObject& g = *tree.all[leavesFirst ? tree.all.size() - 1 - i : i];
        for (int what = 0; what < 3; ++what) out += CheckRead(g, what);
    }
    return out;
}

TEST(WorldTransformTest, EachChangeReachesTheValuesReadBefore) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    const std::vector<Case> cases = {
        {"the root moves", [](Tree& t) { t.a->SetLocalPosition({-7, 0.25f, 2}); }},
        {"a middle object turns", [](Tree& t) { t.b->SetLocalRotation(-45); }},
        {"a middle object turns back to none", [](Tree& t) { t.b->SetLocalRotation(0); }},
        {"a middle object scales", [](Tree& t) { t.c->SetLocalScale({-1, 3, 2}); }},
        {"the leaf moves", [](Tree& t) { t.d->SetLocalPosition({0, -3, 0}); }},
        // -0 equals 0 but gives another sum below (-0 + -0 is -0, -0 + 0 is 0).
        {"the root moves from 0 to -0", [](Tree& t) {
             t.a->SetLocalPosition({0, 0, 0});
             t.b->SetLocalPosition({-0.0f, 0, 0});
             t.b->SetLocalRotation(0);
             t.c->SetLocalPosition({-0.0f, 0, 0});
             (void)t.c->position();
             t.a->SetLocalPosition({-0.0f, 0, 0});
             EXPECT_TRUE(std::signbit(t.a->localPosition().x)) << "-0 is a value of its own";
         }},
        {"a rotation of -0 after 0", [](Tree& t) {
             t.b->SetLocalRotation(0);
             (void)t.c->rotation();
             t.a->SetLocalRotation(-0.0f);
             t.b->SetLocalRotation(-0.0f);
         }},
        {"a child moves to the other root", [](Tree& t) { t.c->SetParent(t.f); }},
        {"a child becomes a root", [](Tree& t) { t.b->SetParent(nullptr); }},
        {"a root goes under a leaf", [](Tree& t) { t.e->SetParent(t.d); }},
        {"set by world values", [](Tree& t) {
             t.d->SetPosition({5, 5, 0});
             t.d->SetRotation(10);
         }},
        {"the same value again", [](Tree& t) { t.b->SetLocalPosition(t.b->localPosition()); }},
    };
    for (const bool leavesFirst : {false, true})
        for (const Case& c : cases) {
            Tree tree;
            ASSERT_EQ(CheckAll(tree, leavesFirst), "") << c.what;  // every value kept now
            c.change(tree);
            EXPECT_EQ(CheckAll(tree, leavesFirst), "") << c.what << (leavesFirst ? ", leaves read first" : "");
        }
}

// Back from world space, written out plainly: from the root down, every level moves, turns back
// and divides by its scale (a scale of 0 flattens that axis to 0).
Vec3 WalkFromWorld(const GameObject* g, Vec3 p) {
    if (!g) return p;
    p = WalkFromWorld(g->parent(), p) - g->localPosition();
    if (g->localRotation() != 0) {
        const float r = -g->localRotation() * eng::kDeg2Rad, c = std::cos(r), s = std::sin(r);
        p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    const Vec3 s = g->localScale();
    return {p.x * inv(s.x), p.y * inv(s.y), p.z * inv(s.z)};
}

TEST(WorldTransformTest, SetPositionLandsWhereTheWalkBackSaysAfterScalesChange) {
    struct Case {
        const char* what;
        Vec3 scaleB, scaleC;
    };
    const Case cases[] = {
        {"scales left as built", {1, 1, 1}, {2, 0.5f, 1}},
        {"a middle object scaled", {3, 0.25f, 2}, {2, 0.5f, 1}},
        {"mirrored", {-1, 3, 2}, {-0.5f, -2, 1}},
        {"flattened to 0 on one axis", {0, 1, 1}, {2, 0.5f, 1}},
        {"scaled back to 1", {1, 1, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Tree tree;
        const Vec3 world{5.5f, -1.25f, 0.75f};
        tree.d->SetPosition(world);  // with the scales as built
        tree.b->SetLocalScale(c.scaleB);
        tree.c->SetLocalScale(c.scaleC);
        tree.d->SetPosition(world);
        EXPECT_EQ(BitsOf(tree.d->localPosition()), BitsOf(WalkFromWorld(tree.c, world))) << c.what;
        EXPECT_EQ(CheckAll(tree, false), "") << c.what;
    }
}

TEST(WorldTransformTest, ReadsAgreeWithTheWalkThroughALongRunOfChanges) {
    // Changes and reads mixed at random, so values are kept on some objects and not on others
    // (an object read, its ancestor changed, its parent never read, ...).
    Tree tree;
    std::mt19937 rng(12345);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    const std::vector<float> values = {0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 90.0f, 33.3f, 1e-3f};
    auto value = [&] { return values[pick(values.size())]; };
    for (int step = 0; step < 3000; ++step) {
        GameObject& g = *tree.all[pick(tree.all.size())];
        const size_t action = pick(10);
        if (action < 5) {
            const std::string wrong = CheckRead(g, static_cast<int>(action % 3));
            ASSERT_EQ(wrong, "") << "step " << step;
            continue;
        }
        switch (action) {
            case 5: g.SetLocalPosition({value(), value(), value()}); break;
            case 6: g.SetLocalRotation(value()); break;
            case 7: g.SetLocalScale({value() == 0 ? 1.0f : value(), value(), 1}); break;
            case 8: g.SetParent(pick(4) == 0 ? nullptr : tree.all[pick(tree.all.size())]); break;
            default: g.SetPosition({value(), value(), 0}); break;
        }
    }
    EXPECT_EQ(CheckAll(tree, false), "");
}

TEST(WorldTransformTest, TransformPointXYIsTheWalkBitForBitWhateverIsKept) {
    // The point at an object's origin is read from its kept world position; -0 positions,
    // mirrored and flattened scales and turns must still give what the walk gives.
    Tree tree;
    std::mt19937 rng(777);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    const std::vector<float> values = {0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 90.0f, 33.3f, -1.0f};
    auto value = [&] { return values[pick(values.size())]; };
    const eng::Vec2 points[] = {{0, 0}, {-0.0f, 0}, {0, -0.0f}, {0.5f, -1}, {-0.0f, 2}};
    for (int step = 0; step < 3000; ++step) {
        GameObject& g = *tree.all[pick(tree.all.size())];
        switch (pick(8)) {
            case 0: g.SetLocalPosition({value(), value(), value()}); break;
            case 1: g.SetLocalRotation(value()); break;
            case 2: g.SetLocalScale({value(), value(), value()}); break;
            case 3: g.SetParent(pick(4) == 0 ? nullptr : tree.all[pick(tree.all.size())]); break;
            case 4: (void)g.position(); break;  // keeps it, or not, on some objects
            default:
                for (const eng::Vec2 p : points) {
                    const Vec3 walked = WalkToWorld(&g, {p.x, p.y, 0});
                    const eng::Vec2 read = g.TransformPointXY(p);
                    ASSERT_EQ(BitsOf({read.x, read.y, 0}), BitsOf({walked.x, walked.y, 0}))
                        << "step " << step << ", " << g.name() << " at " << p.x << "," << p.y;
                }
                break;
        }
    }
}

}  // namespace
