#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "support/TestWorld.h"

// A handler may bind another under its own name while it runs: it finishes with everything it
// holds, and the next message reaches the new one.
TEST(MessageHandlerTest, AHandlerThatRebindsItsNameFinishesWithWhatItHolds) {
    TestWorld t;
    eng::GameObject* g = t.world.CreateObject("G");
    auto* c = g->AddComponent<eng::Component>();
    const std::string held(64, 'h');  // long enough to live on the heap inside the handler
    std::vector<std::string> got;
    c->BindMessage("Ping", [c, &got, held](const eng::MessageArg& arg) {
        c->BindMessage("Ping", [&got] { got.push_back("second"); });
        got.push_back(held + std::get<std::string>(arg));
    });
    EXPECT_TRUE(g->SendMessage("Ping", std::string("!")));
    EXPECT_TRUE(g->SendMessage("Ping"));
    EXPECT_FALSE(g->SendMessage("Pong"));
    EXPECT_EQ(got, (std::vector<std::string>{held + "!", "second"}));
}

// A handler that destroys its own object runs to its end on what it holds; the object's other
// components, destroyed with it, hear nothing more of that message.
TEST(MessageHandlerTest, AHandlerThatDestroysItsObjectFinishesAndTheRestHearNothing) {
    TestWorld t;
    eng::GameObject* g = t.world.CreateObject("G");
    auto* first = g->AddComponent<eng::Component>();
    auto* second = g->AddComponent<eng::Component>();
    const std::string held(64, 'h');
    std::vector<std::string> got;
    first->BindMessage("Ping", [&t, g, &got, held] {
        t.world.DestroyImmediate(g);
        got.push_back(held);
    });
    second->BindMessage("Ping", [&got] { got.push_back("second"); });
    EXPECT_TRUE(g->SendMessage("Ping"));
    EXPECT_EQ(got, std::vector<std::string>{held});
    t.world.Step();
}
