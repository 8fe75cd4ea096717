/*
 * Feeds host events through HostEvents::Apply into a test world and checks what comes out: pause
 * and quit calls on a recording component, or back and key handlers registered on the static
 * Input. Apply's return value is checked as well, true after focus changes and false after Quit.
 * The last test presses back without a host, to pin what happens when handlers change the
 * subscriptions during delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/HostEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

using Kind = eng::HostEvent::Kind;

struct PauseRecorder : eng::Component {
    std::vector<bool> pauses;
    int quits = 0;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { ++quits; }
};

eng::HostEvent Key(const char* name) { return {Kind::KeyDown, name, {}}; }

TEST(HostEvents, FocusLossPausesOnceAndReturnResumes) {
    TestWorld t;
    auto* rec = t.world.CreateObject("Rec")->AddComponent<PauseRecorder>();
    eng::HostEvents host;
    // The repeats are the point: lost, lost, gained, gained, lost must give three pause calls and
    // not five, because only a change of state is passed on.
    for (Kind k : {Kind::FocusLost, Kind::FocusLost, Kind::FocusGained, Kind::FocusGained, Kind::FocusLost})
        EXPECT_TRUE(host.Apply(t.world, {k, {}, {}}));
    EXPECT_EQ(rec->pauses, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(host.paused());
}

TEST(HostEvents, WindowCloseQuitsTheWorld) {
    TestWorld t;
    auto* rec = t.world.CreateObject("Rec")->AddComponent<PauseRecorder>();
    eng::HostEvents host;
    EXPECT_FALSE(host.Apply(t.world, {Kind::Quit, {}, {}}));
    EXPECT_TRUE(t.world.quitting());
    EXPECT_EQ(rec->quits, 1);
}

TEST(HostEvents, EscapeIsTheBackKeyAndOtherKeysArePresses) {
    TestWorld t;
    eng::HostEvents host;
    int backs = 0;
    std::vector<std::string> keys;
    // Both subscriptions are held in locals because a handler lives only as long as its holder;
    // dropping the return value would leave backs at 0.
    auto back = eng::Input::OnBack([&] { ++backs; });
    auto key = eng::Input::OnKeyDown([&](std::string_view k) { keys.emplace_back(k); });
    host.Apply(t.world, Key("Escape"));
    host.Apply(t.world, Key("J"));
    host.Apply(t.world, Key("Space"));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(keys, (std::vector<std::string>{"J", "Space"}));
}

TEST(Input, HandlersRunInOrderAndMayCancelOrAddDuringDelivery) {
    std::vector<int> heard;
    // Declared ahead of the first handler, which captures both by reference and cancels one and
    // fills the other while it runs.
    eng::Subscription second, late;
    auto first = eng::Input::OnBack([&] {
        heard.push_back(1);
        second.Cancel();                                            // removed before its turn
        late = eng::Input::OnBack([&] { heard.push_back(3); });   // hears the next press only
    });
    second = eng::Input::OnBack([&] { heard.push_back(2); });
    eng::Input::PressBack();
    EXPECT_EQ(heard, (std::vector<int>{1}));
    { auto gone = std::move(first); }  // a subscription ends with its holder
    // The first handler is gone and the second was cancelled, so only the one added during the
    // first press is left to append 3.
    eng::Input::PressBack();
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
}

}  // namespace
