/*
 * Runs sequences on a hand-stepped world and checks in which frame they resume and when they end.
 * A component starts a sequence, which runs at once up to its first wait; the world then resumes
 * it as frames pass, until it finishes, is stopped, or its owner is switched off or destroyed. The
 * sequences report through references to the test's own variables, so those must outlive any later
 * resume. Frame counts rest on 60 frames a second, so a wait of 0.5 s takes 30 frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

struct Owner : eng::Component {};

// The frame number stays at the caller's starting value if the wait never ends, which is how the
// test recognises a halted wait.
eng::Task WaitThenMark(float seconds, int& resumedAtFrame, eng::World& w) {
    co_await eng::Wait(seconds);
    resumedAtFrame = static_cast<int>(w.time().frameCount());
}

// Counts before it waits, so ticks is one for the start plus one for each resume.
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

// Step 3 is reached only once Inner has run to its end, so the value tells how far the nested pair
// got.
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
    // One second of scaled time takes 60 / scale frames: 60 at full speed and 300 at 0.2. At zero
    // it never passes, so the mark stays -1 after all 400 frames.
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
    // The lambda takes its data as a parameter and captures nothing. The closure is a temporary
    // that is gone after this statement, while parameters live in the coroutine's frame, so a
    // capture would dangle at the first resume.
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
    // One tick at the start and two from the frames make 3; the five frames after reactivation add
    // none.
    EXPECT_EQ(ticks, 3) << "a stopped sequence does not come back with its owner";
    handle.Stop();  // harmless on a finished handle

    auto h2 = o->StartCoroutine(Counter(ticks));
    t.world.Destroy(go);
    t.Frames(1);
    // The handle is asked after its owner has been destroyed, so it must be able to answer without
    // the owner.
    EXPECT_FALSE(h2.Running());
}

// Stopping remembers that nothing of the owner's runs any more; a sequence started after a stop
// must still end with its owner.
TEST(CoroutineTest, ASequenceStartedAfterAStopStillStopsWithItsOwner) {
    TestWorld t;
    auto* go = t.world.CreateObject("O");
    auto* o = go->AddComponent<Owner>();
    int ticks = 0;
    o->StartCoroutine(Counter(ticks));
    o->StopAllCoroutines();
    auto again = o->StartCoroutine(Counter(ticks));
    t.Frames(2);
    // Each of the two starts ticks once at once, then only the second sequence runs for two
    // frames: 1 + 1 + 2 = 4.
    EXPECT_EQ(ticks, 4);
    go->SetActive(false);
    EXPECT_FALSE(again.Running());
    go->SetActive(true);
    t.Frames(2);
    EXPECT_EQ(ticks, 4);
}

// Frames of many sizes, a kept block's size and one far beyond every kept size among them, are
// made again from freed ones: each sequence keeps its own locals across its waits.
template <size_t N>
eng::Task FillWaitSum(int seed, int& sum) {
    // The array is used again after the waits, so it has to live in the coroutine frame, and N
    // sets the frame's size: with 4-byte ints, 2000 elements need 8000 bytes.
    std::array<int, N> local{};
    for (size_t i = 0; i < N; ++i) local[i] = seed + static_cast<int>(i);
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    sum = 0;
    // Without the seed the elements are 0 to N - 1, which add up to N(N - 1) / 2, for example 120
    // for 16. Another sequence writing into this frame would normally upset that sum.
    for (int v : local) sum += v - seed;
}

TEST(CoroutineTest, SequencesOfEverySizeKeepTheirOwnLocalsWhenFramesAreMadeAgain) {
    TestWorld t;
    auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
    auto expect = [](size_t n) { return static_cast<int>(n * (n - 1) / 2); };
    // Later rounds can be given frames freed by earlier ones. Seeds differ between rounds and
    // sizes, so leftover values from an earlier frame do not pass for the right ones.
    for (int round = 0; round < 3; ++round) {
        int s1 = -1, s16 = -1, s240 = -1, s2000 = -1;
        o->StartCoroutine(FillWaitSum<1>(round * 7, s1));
        o->StartCoroutine(FillWaitSum<16>(round * 7 + 1, s16));
        o->StartCoroutine(FillWaitSum<240>(round * 7 + 2, s240));
        o->StartCoroutine(FillWaitSum<2000>(round * 7 + 3, s2000));
        t.Frames(3);
        EXPECT_EQ(s1, expect(1)) << "round " << round;
        EXPECT_EQ(s16, expect(16)) << "round " << round;
        EXPECT_EQ(s240, expect(240)) << "round " << round;
        EXPECT_EQ(s2000, expect(2000)) << "round " << round;
        EXPECT_EQ(t.world.coroutines().Count(), 0u) << "round " << round;
    }
}

TEST(CoroutineTest, NestedTasksRunInsideTheSequenceAndStopTogether) {
    TestWorld t;
    auto* o = t.world.CreateObject("O")->AddComponent<Owner>();
    int step = 0;
    auto h = o->StartCoroutine(Outer(step));
    EXPECT_EQ(step, 1);
    t.Frames(30);
    // Inner's wait ends on frame 30, and Outer goes on to step 3 in that same frame without
    // waiting for another.
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(h.Running());

    step = 0;
    auto h2 = o->StartCoroutine(Outer(step));
    // Stopping the outer handle must also drop the wait inside Inner: after 60 frames, twice that
    // wait, step is still 1.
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
        // The sequence is running while it is being stopped. Its body carries on after this call
        // as far as the next co_await, and must not be resumed from there.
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
    // One frame is enough for both waits: the condition is seen during the frame and the
    // end-of-frame wait finishes at its end.
    t.Frames(1);
    EXPECT_TRUE(resumed);
}

// Frames mostly have no end-of-frame wait, and the frame loop skips that step then: a wait begun
// anywhere in a frame must still resume at that frame's end, or the next one's when begun after it.
enum class BeganIn { Update, Sequence, LateUpdate, EndOfFrameStep, EndOfFrameCallback };

eng::Task TwoFrameEnds(eng::World& w, std::vector<int64_t>& ends) {
    co_await eng::EndOfFrame();
    ends.push_back(w.time().frameCount());
    co_await eng::EndOfFrame();  // the next frame's end
    ends.push_back(w.time().frameCount());
}

// Starts TwoFrameEnds once, in frame 3, from the part of the frame that where names. The frame
// numbers are kept in the component, so they remain readable when the sequence has finished.
struct EndOfFrameStarter : eng::Component {
    BeganIn where = BeganIn::Update;
    int64_t frame = 3;
    std::vector<int64_t> ends;
    void Begin() { StartCoroutine(TwoFrameEnds(world(), ends)); }
    bool Now() const { return world().time().frameCount() == frame; }
    void Update() override {
        if (!Now()) return;
        if (where == BeganIn::Update) Begin();
        if (where == BeganIn::Sequence)
            StartCoroutine([](EndOfFrameStarter& self) -> eng::Task {
                co_await eng::NextFrame();  // resumed in this frame's sequence step
                self.Begin();
            }(*this));
        if (where == BeganIn::EndOfFrameStep)
            StartCoroutine([](EndOfFrameStarter& self) -> eng::Task {
                co_await eng::EndOfFrame();
                self.Begin();
            }(*this));
        // The callback runs after this frame's waits have been resumed, so the sequence it starts
        // first resumes at the end of frame 4.
        if (where == BeganIn::EndOfFrameCallback) world().AtEndOfFrame([this] { Begin(); });
    }
    void LateUpdate() override {
        if (Now() && where == BeganIn::LateUpdate) Begin();
    }
};

TEST(CoroutineTest, EndOfFrameWaitsResumeWhereverInTheFrameTheyBegin) {
    struct Case {
        const char* what;
        BeganIn where;
        std::vector<int64_t> ends;
    };
    // A sequence newly started in the end-of-frame step still resumes at the end of frame 3, but
    // its second wait, begun in that same step, must hold until frame 4.
    const std::vector<Case> cases = {
        {"in Update", BeganIn::Update, {3, 4}},
        {"in the sequence step", BeganIn::Sequence, {4, 5}},  // NextFrame resumes a frame later
        {"in LateUpdate", BeganIn::LateUpdate, {3, 4}},
        {"in the end-of-frame step", BeganIn::EndOfFrameStep, {3, 4}},
        {"in an end-of-frame callback", BeganIn::EndOfFrameCallback, {4, 5}},
    };
    for (const Case& c : cases) {
        TestWorld t;
        auto* s = t.world.CreateObject("S")->AddComponent<EndOfFrameStarter>();
        s->where = c.where;
        t.Frames(8);
        EXPECT_EQ(s->ends, c.ends) << c.what;
        EXPECT_EQ(t.world.coroutines().Count(), 0u) << c.what;
    }
}

}  // namespace
