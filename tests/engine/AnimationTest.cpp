#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

std::shared_ptr<eng::AnimationClip> Clip(std::string name, float length, eng::WrapMode wrap,
                                         std::vector<std::pair<float, std::string>> events) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->wrapMode = wrap;
    for (auto& [t, f] : events) c->AddEvent({t, f, {}});
    return c;
}

struct Recorder : eng::Component {
    std::vector<std::string> calls;
    void Listen(const std::string& name) {
        BindMessage(name, [this, name] { calls.push_back(name); });
    }
};

}  // namespace

TEST(AnimationTest, OnceClipFiresEveryEventIncludingTheLastFrameAndStops) {
    TestWorld t;
    auto* g = t.world.CreateObject("Weapon");
    auto* rec = g->AddComponent<Recorder>();
    for (auto n : {"OnStart", "OnHit", "OnWeaponFinish", "OnLate"}) rec->Listen(n);
    auto* anim = g->AddComponent<eng::Animation>();
    // 0.1 s is not a whole number of frames; the end event sits exactly on the clip's length
    // and one event lies past it.
    anim->AddClip(Clip("swing", 0.1f, eng::WrapMode::Once,
                       {{0, "OnStart"}, {0.05f, "OnHit"}, {0.1f, "OnWeaponFinish"}, {0.3f, "OnLate"}}),
                  "swing");
    ASSERT_TRUE(anim->Play("swing"));
    t.Frames(10);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"OnStart", "OnHit", "OnWeaponFinish", "OnLate"}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST(AnimationTest, LoopingClipFiresItsEventsOnEveryPass) {
    TestWorld t;
    auto* g = t.world.CreateObject("Stage");
    auto* rec = g->AddComponent<Recorder>();
    rec->Listen("OnBeat");
    auto* anim = g->AddComponent<eng::Animation>();
    anim->AddClip(Clip("work", 0.5f, eng::WrapMode::Loop, {{0.5f, "OnBeat"}}), "work");
    anim->Play("work");
    t.Frames(100);  // 1.67 s: three passes ended
    EXPECT_EQ(rec->calls.size(), 3u);
    EXPECT_TRUE(anim->IsPlaying("work"));
}

TEST(AnimationTest, HandlerThatReplaysTheClipRestartsItWithoutFiringStaleEvents) {
    TestWorld t;
    auto* g = t.world.CreateObject("Card");
    auto* anim = g->AddComponent<eng::Animation>();
    int starts = 0, ends = 0;
    auto* rec = g->AddComponent<Recorder>();
    rec->BindMessage("OnA", [&] {
        if (++starts == 1) anim->Play("reveal");  // restart from inside the first event
    });
    rec->BindMessage("OnB", [&] { ++ends; });
    anim->AddClip(Clip("reveal", 1.0f / 60, eng::WrapMode::Once, {{0, "OnA"}, {0, "OnB"}}), "reveal");
    anim->Play("reveal");
    t.Frames(5);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);  // the first pass was cut short by the restart
}

TEST(AnimationTest, PlayFromKeepsALoopingPoseInStepAndPlayRestarts) {
    TestWorld t;
    auto* g = t.world.CreateObject("Model");
    auto* rec = g->AddComponent<Recorder>();
    rec->Listen("OnMid");
    auto* anim = g->AddComponent<eng::Animation>();
    anim->AddClip(Clip("stand", 1, eng::WrapMode::Loop, {{0.5f, "OnMid"}}), "stand");
    ASSERT_TRUE(anim->PlayFrom("stand", 0.45f));
    t.Frames(6);  // 0.1 s later the mid-pose event has passed
    EXPECT_EQ(rec->calls.size(), 1u);
    EXPECT_NEAR(anim->state("stand")->time, 0.55f, 1e-4f);
    anim->Play("stand");
    EXPECT_EQ(anim->state("stand")->time, 0);
}

TEST(AnimationTest, SpeedZeroHoldsAndUnknownClipIsRefused) {
    TestWorld t;
    auto* anim = t.world.CreateObject("Model")->AddComponent<eng::Animation>();
    anim->AddClip(Clip("stand", 1, eng::WrapMode::Loop, {}), "stand");
    EXPECT_FALSE(anim->Play("dance"));
    anim->Play("stand");
    anim->state("stand")->speed = 0;
    t.Frames(30);
    EXPECT_EQ(anim->state("stand")->time, 0);
}

TEST(AnimationTest, TemplateClipsPlayAutomaticallyAndMoveAChild) {
    TestWorld t;
    auto j = nlohmann::json::parse(R"({
        "clips": [{"name": "spin", "length": 1, "wrap": "Once",
                   "tracks": [{"path": "Blade", "property": "rotation",
                               "curve": {"keys": [[0, 0, 90, 90], [1, 90, 90, 90]]}}]}],
        "clip": "spin"})");
    auto* g = t.world.CreateObject("Weapon");
    auto* blade = t.world.CreateObject("Blade", g);
    g->SetActive(false);
    auto* anim = g->AddComponent<eng::Animation>();
    anim->Load(j);
    g->SetActive(true);
    t.Frames(30);
    EXPECT_NEAR(blade->localRotation(), 45, 0.5f);
    t.Frames(40);
    EXPECT_NEAR(blade->localRotation(), 90, 1e-3f);
    EXPECT_FALSE(anim->isPlaying());
}

TEST(AnimationTest, EventHandlerThatRebuildsTheClipSetEndsTheStepSafely) {
    TestWorld t;
    auto* g = t.world.CreateObject("Model");
    auto* anim = g->AddComponent<eng::Animation>();
    auto* rec = g->AddComponent<Recorder>();
    int after = 0;
    rec->BindMessage("OnRebuild", [&] {
        anim->RemoveClip("old");  // the playing state goes away under the step
        anim->AddClip(Clip("new", 1, eng::WrapMode::Once, {}), "new");
    });
    rec->BindMessage("OnAfter", [&] { ++after; });
    anim->AddClip(Clip("old", 0.5f, eng::WrapMode::Once, {{0, "OnRebuild"}, {0, "OnAfter"}}), "old");
    anim->Play("old");
    t.Frames(40);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(anim->GetClipCount(), 1);
    EXPECT_FALSE(anim->isPlaying());
}

// A pose follows its path to whatever object the tree holds now: after the one it posed is
// renamed, reordered, destroyed or moved away, the next frames pose the one the path leads to.
TEST(AnimationTest, APoseFollowsItsPathWhenTheTreeChanges) {
    TestWorld t;
    auto j = nlohmann::json::parse(R"({
        "clips": [{"name": "sway", "length": 1, "wrap": "Loop",
                   "tracks": [{"path": "Arm/Hand", "property": "position.x",
                               "curve": {"keys": [[0, 5, 0, 0], [1, 5, 0, 0]]}}]}],
        "clip": "sway"})");
    auto* g = t.world.CreateObject("Fighter");
    auto* arm = t.world.CreateObject("Arm", g);
    auto* h0 = t.world.CreateObject("Hand", arm);
    g->SetActive(false);
    g->AddComponent<eng::Animation>()->Load(j);
    g->SetActive(true);  // plays the default clip
    const auto x = [](eng::GameObject* o) { return o->localPosition().x; };
    t.Frames(2);
    ASSERT_FLOAT_EQ(x(h0), 5);

    // renamed
    auto* h1 = t.world.CreateObject("Spare", arm);
    h0->SetName("Glove");
    h1->SetName("Hand");
    h0->SetLocalPosition({0, 0, 0});
    t.Frames(2);
    EXPECT_FLOAT_EQ(x(h1), 5);
    EXPECT_FLOAT_EQ(x(h0), 0);

    // reordered: a second "Hand" made after the first leads only once it is first
    auto* h2 = t.world.CreateObject("Hand", arm);
    t.Frames(2);
    EXPECT_FLOAT_EQ(x(h2), 0);
    h2->SetAsFirstSibling();
    h1->SetLocalPosition({0, 0, 0});
    t.Frames(2);
    EXPECT_FLOAT_EQ(x(h2), 5);
    EXPECT_FLOAT_EQ(x(h1), 0);

    // destroyed: the other "Hand" is next
    t.world.Destroy(h2);
    t.Frames(2);
    EXPECT_FLOAT_EQ(x(h1), 5);

    // moved away
    auto* h3 = t.world.CreateObject("Hand", arm);
    h1->SetParent(nullptr);
    h1->SetLocalPosition({0, 0, 0});
    t.Frames(2);
    EXPECT_FLOAT_EQ(x(h3), 5);
    EXPECT_FLOAT_EQ(x(h1), 0);
}

// An object a track switches on may change the tree in its hooks: the very next track follows
// its path in the tree so changed, in the same frame.
TEST(AnimationTest, ATrackFollowsTheTreeThatASwitchJustBeforeItChanged) {
    struct Swapper : eng::Component {
        eng::GameObject* arm = nullptr;
        eng::GameObject* made = nullptr;
        void OnEnable() override {
            arm->FindChild("Hand")->SetName("Glove");
            made = world().CreateObject("Hand", arm);
        }
    };
    TestWorld t;
    auto j = nlohmann::json::parse(R"({
        "clips": [{"name": "open", "length": 1, "wrap": "Loop",
                   "tracks": [{"path": "Gate", "property": "active", "curve": {"keys": [[0, 1, 0, 0]]}},
                              {"path": "Arm/Hand", "property": "position.x", "curve": {"keys": [[0, 5, 0, 0]]}}]}],
        "clip": "open"})");
    auto* g = t.world.CreateObject("Fighter");
    auto* gate = t.world.CreateObject("Gate", g);
    auto* arm = t.world.CreateObject("Arm", g);
    auto* hand = t.world.CreateObject("Hand", arm);
    gate->SetActive(false);
    auto* swapper = gate->AddComponent<Swapper>();
    swapper->arm = arm;
    g->SetActive(false);
    g->AddComponent<eng::Animation>()->Load(j);
    g->SetActive(true);
    t.Frames(1);
    ASSERT_TRUE(gate->activeSelf());
    ASSERT_NE(swapper->made, nullptr);
    EXPECT_FLOAT_EQ(swapper->made->localPosition().x, 5);
    EXPECT_FLOAT_EQ(hand->localPosition().x, 0);
}

// The pose remembers what each track sets along with its object: a clip played after another
// on the same path sets its own property, and the first one's again when it plays back.
TEST(AnimationTest, ASwitchedClipPosesItsOwnProperties) {
    TestWorld t;
    auto j = nlohmann::json::parse(R"({
        "clips": [{"name": "turn", "length": 1, "wrap": "Loop",
                   "tracks": [{"path": "Arm", "property": "rotation", "curve": {"keys": [[0, 30, 0, 0]]}}]},
                  {"name": "reach", "length": 1, "wrap": "Loop",
                   "tracks": [{"path": "Arm", "property": "position.x", "curve": {"keys": [[0, 7, 0, 0]]}},
                              {"path": "Arm", "property": "scale.y", "curve": {"keys": [[0, 2, 0, 0]]}}]}],
        "clip": "turn"})");
    auto* g = t.world.CreateObject("Fighter");
    auto* arm = t.world.CreateObject("Arm", g);
    g->SetActive(false);
    auto* anim = g->AddComponent<eng::Animation>();
    anim->Load(j);
    g->SetActive(true);
    t.Frames(2);
    EXPECT_FLOAT_EQ(arm->localRotation(), 30);
    arm->SetLocalRotation(0);
    anim->Play("reach");
    t.Frames(2);
    EXPECT_FLOAT_EQ(arm->localRotation(), 0);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 7);
    EXPECT_FLOAT_EQ(arm->localScale().y, 2);
    anim->Play("turn");
    t.Frames(2);
    EXPECT_FLOAT_EQ(arm->localRotation(), 30);
}

namespace {

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

// A looping clip poses at its time within the cycle: that must be fmod's answer to the bit, for
// the times a clip reaches frame by frame, at and beside every cycle's start, and past the
// range the shortcut takes (far on, before the start, infinite, not a number).
TEST(AnimationTest, CycleTimeIsFmodToTheBit) {
    const float lengths[] = {1.0f, 0.3f, 1.2f, 0.1f, 1.0f / 3, 7.77f, 1e-3f, 0.4999999f, 3e-39f};
    int checked = 0;
    for (float len : lengths) {
        std::vector<float> times = {0.0f, -0.0f, len, 2 * len, -len, 1e30f, 4e7f * len, 1.6e7f * len, -1e-3f,
                                    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::denorm_min()};
        for (int k = 1; k < 3000; k += 7)
            for (float at : {static_cast<float>(k) * len, static_cast<float>(k) * static_cast<float>(k) * len}) {
                times.push_back(at);
                times.push_back(std::nextafter(at, 0.0f));
                times.push_back(std::nextafter(at, 1e38f));
            }
        for (float t = 0, dt = 1.0f / 60; t < 200 * len && t < 600; t += dt) times.push_back(t);
        for (float t : times) {
            const float want = std::fmod(t, len), got = eng::CycleTime(t, len);
            ASSERT_TRUE(SameBits(got, want) || (std::isnan(got) && std::isnan(want)))
                << "time " << t << " length " << len << ": " << got << " against " << want;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20000);
}
