/*
 * Checks a message bus that hands a message to its listeners in the order they were added.
 * AddListener returns an id with which RemoveListener takes that entry out again. Delivery runs
 * inside ProcessMessage, so a listener can add or remove listeners, or send another message, in
 * the middle of it; the tests fix what each of these does to the walk. Most listeners write into a
 * vector, whose order is then compared.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UIMessageProcess.h"
#include "support/TestWorld.h"

namespace {

// Fills in the id and the first parameter; the other parameters keep the defaults of UIMessage.
UIMessage Msg(UIMessageDefine id, int p1 = 0) {
    UIMessage m;
    m.messageID = id;
    m.param1 = p1;
    return m;
}

}  // namespace

TEST(UIMessageProcessTest, DeliversInRegistrationOrderTwiceForATwiceRegisteredListener) {
    TestWorld t;
    auto* bus = UIMessageProcess::instance();
    std::vector<std::string> got;
    auto a = [&](const UIMessage& m) { got.push_back(fmt::format("a{}", m.param1)); };
    bus->AddListener(a);
    bus->AddListener([&](const UIMessage&) { got.push_back("b"); });
    // Adding the same function again makes a second entry at the end of the list and does not
    // replace the first.
    bus->AddListener(a);
    bus->ProcessMessage(Msg(UIMessageDefine::MyRankLoad, 7));
    EXPECT_EQ(got, (std::vector<std::string>{"a7", "b", "a7"}));
}

TEST(UIMessageProcessTest, UnsetParametersArriveAsZeroAndNoListenerIsHarmless) {
    TestWorld t;
    auto* bus = UIMessageProcess::instance();
    // Sent while nobody is listening yet, which must simply return.
    bus->ProcessMessage(Msg(UIMessageDefine::SkipAdsEnd));
    UIMessage seen;
    // Set to 99 so that the 0 checked below can only have come from the delivered message.
    seen.param2 = 99;
    bus->AddListener([&](const UIMessage& m) { seen = m; });
    UIMessage m;
    m.messageID = UIMessageDefine::AddTrainingReward;
    m.param1 = 3;
    bus->ProcessMessage(m);
    EXPECT_EQ(seen.messageID, UIMessageDefine::AddTrainingReward);
    EXPECT_EQ(seen.param1, 3);
    EXPECT_EQ(seen.param2, 0);
    EXPECT_EQ(seen.param3, 0);
    EXPECT_EQ(seen.param4, 0);
    EXPECT_EQ(static_cast<int>(UIMessageDefine::SkipAdsEnd), 27);
}

TEST(UIMessageProcessTest, ListenerAddedDuringADeliveryIsReachedInTheSameDelivery) {
    TestWorld t;
    auto* bus = UIMessageProcess::instance();
    std::vector<std::string> got;
    bus->AddListener([&](const UIMessage&) {
        got.push_back("first");
        // The size check lets only the first call add a listener. The new entry is reached at
        // once, so the walk must go by the list as it is now and not by a length taken at the
        // start.
        if (got.size() == 1) bus->AddListener([&](const UIMessage&) { got.push_back("late"); });
    });
    bus->ProcessMessage(Msg(UIMessageDefine::CharacterChange));
    EXPECT_EQ(got, (std::vector<std::string>{"first", "late"}));
}

TEST(UIMessageProcessTest, ListenerRemovedDuringADeliveryIsNotCalledAndSkipsNobody) {
    TestWorld t;
    auto* bus = UIMessageProcess::instance();
    std::vector<std::string> got;
    // Declared ahead of the listeners because the second one captures them by reference; third
    // gets its value after that listener is added but before the message is sent.
    UIMessageProcess::ListenerId first = 0, third = 0;
    first = bus->AddListener([&](const UIMessage&) { got.push_back("first"); });
    bus->AddListener([&](const UIMessage&) {
        got.push_back("second");
        bus->RemoveListener(first);  // behind the walk
        bus->RemoveListener(third);  // ahead of it
    });
    third = bus->AddListener([&](const UIMessage&) { got.push_back("third"); });
    bus->AddListener([&](const UIMessage&) { got.push_back("fourth"); });
    bus->ProcessMessage(Msg(UIMessageDefine::CharacterChange));
    // "first" had already run when it was removed, "third" had not, and "fourth" is still reached
    // although entries before it are gone.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second", "fourth"}));
    got.clear();
    // This time both ids are already gone when the listener removes them again, which must change
    // nothing; two listeners remain.
    bus->ProcessMessage(Msg(UIMessageDefine::CharacterChange));
    EXPECT_EQ(got, (std::vector<std::string>{"second", "fourth"}));
    EXPECT_EQ(bus->listenerCount(), 2);
}

TEST(UIMessageProcessTest, MessageSentByAListenerIsDeliveredCompletelyFirst) {
    TestWorld t;
    auto* bus = UIMessageProcess::instance();
    std::vector<std::string> got;
    bus->AddListener([&](const UIMessage& m) {
        got.push_back(fmt::format("A{}", static_cast<int>(m.messageID)));
        // The message sent here comes back to this listener as well, so the condition is what
        // keeps it from sending without end.
        if (m.messageID == UIMessageDefine::SelectTrainingCharacter) bus->ProcessMessage(Msg(UIMessageDefine::UpdateTrainingReward));
    });
    bus->AddListener([&](const UIMessage& m) { got.push_back(fmt::format("B{}", static_cast<int>(m.messageID))); });
    bus->ProcessMessage(Msg(UIMessageDefine::SelectTrainingCharacter));
    // A gets 15 and sends 18, which goes to A and B before the outer call moves on and gives 15 to
    // B.
    EXPECT_EQ(got, (std::vector<std::string>{"A15", "A18", "B18", "B15"}));
}

TEST(UIMessageProcessTest, BroadcastLivesAcrossScreenLoads) {
    TestWorld t;
    auto* bus = UIMessageProcess::instance();
    int calls = 0;
    bus->AddListener([&](const UIMessage&) { ++calls; });
    t.world.LoadScreen("Boot");
    t.Frames(1);
    // Stops the test on failure, because bus is used below and might no longer be valid if the
    // load had replaced the manager.
    ASSERT_EQ(UIMessageProcess::instance(), bus);
    bus->ProcessMessage(Msg(UIMessageDefine::MyRankLoad));
    EXPECT_EQ(calls, 1);
}
