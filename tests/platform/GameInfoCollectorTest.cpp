/*
 * Points the collector at a rank server on the loopback interface, then at an address built from a
 * refusing port, and compares what each leaves behind: one request body, then an untouched log.
 * The collector is a shared instance, so the second Configure is what moves the next request to
 * the other address.
 */
#include <gtest/gtest.h>

#include "online/OnlineFixture.h"
#include "platform/GameInfoCollector.h"
#include "platform/HighscoreShare.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackRankServer.h"

class GameInfoCollectorTest : public OnlineFixture {};

TEST_F(GameInfoCollectorTest, PingReachesTheRankServersHostAndFailsSilently) {
    LoopbackRankServer server;
    GameInfoCollector* collector = GameInfoCollector::instance();
    collector->Configure(ServerSettings::FromJson(server.Settings()));
    collector->RequestGameState(2);
    ASSERT_TRUE(Answered([&] { return server.http().RequestCount("sendState") == 1; }));
    EXPECT_EQ(server.http().Requests().at(0).body, "type=2");

    nlohmann::json offline = server.Settings();
    offline["rank"]["testAddress"] = "http://127.0.0.1:" + std::to_string(fakes::LoopbackHttpServer::RefusingPort()) + "/";
    collector->Configure(ServerSettings::FromJson(offline));
    // The capture begins after the request that succeeded, so an empty log speaks for the refused
    // one alone.
    eng::LogCapture log;
    collector->RequestGameState(2);
    PastTheBound();
    EXPECT_TRUE(log.Lines().empty());

    // Nothing makes the sharing front ready, so sharing changes nothing.
    HighscoreShare* share = HighscoreShare::instance();
    share->StartRecording();
    share->Share();
    EXPECT_FALSE(share->IsReady());
    EXPECT_FALSE(share->startRecording);
}
