#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

struct Owner : eng::Component {};

eng::Task WaitThenMark(float seconds, int& resumedAtFrame, eng::World& w) {
    co_await eng::Wait(seconds);
    resumedAtFrame = static_cast<int>(w.time().frameCount());
}

eng::Task Counter(int& ticks) {
    while (true) {
        ++ticks;
        co_await eng::NextFrame();
    }
}

eng::Task Inner(int& step) {
    step = 1;
    co_await eng::Wait(0.5f);
    step = 2;
}

eng::Task Outer(int& step) {
    co_await Inner(step);
    step = 3;
}

TEST(CoroutineTest, RunsSynchronouslyToFirstWait) {
    TestWorld t;
    auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
    int ticks = 0;
    o->StartCoroutine(Counter(ticks));
    EXPECT_EQ(ticks, 1);
    t.Frames(3);
    EXPECT_EQ(ticks, 4);
}

TEST(CoroutineTest, ScaledWaitsStretchInSlowMotionAndHaltAtZero) {
    struct Case { float scale; int expectedFrame; };
    for (Case c : {Case{1.0f, 60}, Case{0.2f, 300}, Case{0.0f, -1}}) {
        TestWorld t;
        auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
        t.world.time().SetTimeScale(c.scale);
        int at = -1;
        o->StartCoroutine(WaitThenMark(1.0f, at, t.world));
        t.Frames(400);
        EXPECT_EQ(at, c.expectedFrame) << "scale " << c.scale;
    }
}

TEST(CoroutineTest, RealtimeWaitIgnoresTimeScale) {
    TestWorld t;
    auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
    t.world.time().SetTimeScale(0);
    bool done = false;
    o->StartCoroutine([](bool& d) -> eng::Task {
        co_await eng::WaitRealtime(0.5f);
        d = true;
    }(done));
    t.Frames(29);
    EXPECT_FALSE(done);
    t.Frames(1);
    EXPECT_TRUE(done);
}

TEST(CoroutineTest, StopsWhenOwnerDeactivatedOrDestroyed) {
    TestWorld t;
    auto* go = t.world.CreateObject("O");
    auto* o = go->AddComponent<Owner>();
    int ticks = 0;
    auto handle = o->StartCoroutine(Counter(ticks));
    t.Frames(2);
    go->SetActive(false);
    EXPECT_FALSE(handle.Running());
    go->SetActive(true);
    t.Frames(5);
    EXPECT_EQ(ticks, 3) << "a stopped sequence does not come back with its owner";
    handle.Stop();  // harmless on a finished handle

    auto h2 = o->StartCoroutine(Counter(ticks));
    t.world.Destroy(go);
    t.Frames(1);
    EXPECT_FALSE(h2.Running());
}

TEST(CoroutineTest, NestedTasksRunInsideTheSequenceAndStopTogether) {
    TestWorld t;
    auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
    int step = 0;
    auto h = o->StartCoroutine(Outer(step));
    EXPECT_EQ(step, 1);
    t.Frames(30);
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(h.Running());

    step = 0;
    auto h2 = o->StartCoroutine(Outer(step));
    h2.Stop();
    t.Frames(60);
    EXPECT_EQ(step, 1);
}

TEST(CoroutineTest, SequenceCanStopItself) {
    TestWorld t;
    auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
    int after = 0;
    o->StartCoroutine([](Owner* self, int& a) -> eng::Task {
        co_await eng::NextFrame();
        self->StopAllCoroutines();
        co_await eng::NextFrame();
        ++a;
    }(o, after));
    t.Frames(5);
    EXPECT_EQ(after, 0);
}

TEST(CoroutineTest, EndOfFrameAndUntil) {
    TestWorld t;
    auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
    bool flag = false, resumed = false;
    o->StartCoroutine([](bool& f, bool& r) -> eng::Task {
        co_await eng::Until([&] { return f; });
        co_await eng::EndOfFrame();
        r = true;
    }(flag, resumed));
    t.Frames(3);
    EXPECT_FALSE(resumed);
    flag = true;
    t.Frames(1);
    EXPECT_TRUE(resumed);
}

}  // namespace
