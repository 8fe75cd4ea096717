/*
 * Tests the high score client against a loopback server: the bodies it sends, the values it keeps
 * and how it fails. PointAt must run before a request, since it fetches the shared client and
 * gives it the server's address. A test then starts a request, steps frames until the callback has
 * stored its answer, and looks at the client, the server's boards and the recorded requests.
 * Further tests cover retries after network errors, replies that come too late and the port class
 * that passes a score on to the same client.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "online/OnlineFixture.h"
#include "online/rank/RankDataManager.h"
#include "online/rank/RankServerPort.h"
#include "support/KeepAliveServer.h"
#include "support/LoopbackRankServer.h"

namespace {

const std::string kUserKey = "ABCDEFGHIJKR";
// The full id is the 12-character key followed by the nickname in Base64. The key's last two
// letters are the country, and the board reads both name and country back out of this string.
const std::string kFullKey = kUserKey + eng::Base64::Encode("Player");

}  // namespace

class RankDataManagerTest : public OnlineFixture {
protected:
    // Shared instance, not owned, and null until PointAt has run.
    RankDataManager* client = nullptr;

    void PointAt(const LoopbackRankServer& server) {
        client = RankDataManager::instance();
        client->Configure(ServerSettings::FromJson(server.Settings()));
    }
};

// Makes eight requests in a fixed order. The bodies at the end are looked up by position, so
// adding or moving a request shifts the indexes.
TEST_F(RankDataManagerTest, EveryRequestReachesTheServerInFieldOrderAndReadsItsReply) {
    LoopbackRankServer server;
    PointAt(server);
    eng::LogCapture log;
    // 500 points put this player above the 30 sent below, so the expected rank is 2.
    server.SetScore("board2", "ZZZZZZZZZZUS" + eng::Base64::Encode("Lee"), 500);
    // The same player's score on another board. Only the request for the previous season reads it.
    server.SetScore("board1", kFullKey, 70);

    std::vector<std::pair<int, std::optional<std::string>>> checks;
    client->RequestCheckUserKey(kUserKey, [&](int r, std::optional<std::string> n) { checks.emplace_back(r, n); });
    ASSERT_TRUE(Answered([&] { return checks.size() == 1; }));
    client->RequestCheckUserKey(kUserKey, [&](int r, std::optional<std::string> n) { checks.emplace_back(r, n); });
    ASSERT_TRUE(Answered([&] { return checks.size() == 2; }));
    // The first check takes the key, so the same key asked again is answered with -1 and no value.
    EXPECT_EQ(checks[0], std::make_pair(1, std::optional<std::string>("1")));
    EXPECT_EQ(checks[1], std::make_pair(-1, std::optional<std::string>()));  // taken: the caller makes a new key

    int sent = -9;
    client->RequestSendScore(kFullKey, 30, [&](int r) { sent = r; });
    ASSERT_TRUE(Answered([&] { return sent != -9; }));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(client->GetMyRank(), 2);
    EXPECT_EQ(client->GetMyScore(), 30);
    // There was no rank before this score, so the previous rank is still 0.
    EXPECT_EQ(client->GetMyRankPrev(), 0);

    int rank = -9;
    client->RequestGetMyRank(kFullKey, [&](int r) { rank = r; });
    ASSERT_TRUE(Answered([&] { return rank != -9; }));
    EXPECT_EQ(rank, 2);
    // The new reply moves the 2 that came with the score into the previous rank.
    EXPECT_EQ(client->GetMyRankPrev(), 2);

    const HighscoreRankInfo* page = nullptr;
    // Separate from the pointer because null is a possible answer, the one for a failure. Waiting
    // on the pointer alone could not tell that from no answer yet.
    bool paged = false;
    client->RequestGetRankList(kFullKey, 0, [&](const HighscoreRankInfo* p) { page = p, paged = true; });
    ASSERT_TRUE(Answered([&] { return paged; }));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rankUserList.size(), 2u);
    // The server was given only an id and a score for this player; name and country are read from
    // the id.
    EXPECT_EQ(page->rankUserList[0].UserName, "Lee");
    EXPECT_EQ(page->rankUserList[0].CountryCode, "US");
    EXPECT_EQ(page->rankUserList[1].UserKey, kFullKey);

    std::pair<int, int> prev{-9, -9};
    client->RequestGetPrevSeason(kFullKey, [&](int r, int s) { prev = {r, s}; });
    ASSERT_TRUE(Answered([&] { return prev.first != -9; }));
    // 70 is the score set on board1, not the 30 of the current board.
    EXPECT_EQ(prev, std::make_pair(1, 70));
    EXPECT_EQ(client->GetMyScore(), 30);  // the previous season keeps nothing

    // Only the nickname part changes; the 12-character key in front stays the same.
    const std::string renamed = kUserKey + eng::Base64::Encode("Kim");
    int moved = -9;
    client->RequestChangeNickName(kFullKey, renamed, [&](int r) { moved = r; });
    ASSERT_TRUE(Answered([&] { return moved != -9; }));
    EXPECT_EQ(moved, 1);
    // The score has moved to the new id together with the name.
    EXPECT_EQ(server.Score("board2", renamed), 30);

    int season = -9;
    client->RequestGetSeasonInfo([&](int n) { season = n; });
    ASSERT_TRUE(Answered([&] { return season != -9; }));
    EXPECT_EQ(season, 2);

    // Positions: 0 and 1 key checks, 2 score, 3 rank, 4 page, 5 previous season, 6 new name, 7
    // season.
    const auto requests = server.http().Requests();
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_EQ(requests[0].body, "gameCode=tobrel&userKey=" + kUserKey);
    // The id is percent-encoded because Base64 may contain "+", "/" and "=", which mean something
    // else in a form body.
    EXPECT_EQ(requests[2].body, "gameCode=tobrel&boardName=board2&userID=" + eng::HttpForm::PercentEncode(kFullKey) +
                                    "&score=30");
    EXPECT_EQ(requests[4].body, "gameCode=tobrel&boardName=board2&userID=" + eng::HttpForm::PercentEncode(kFullKey) +
                                    "&page=0");
    EXPECT_EQ(requests[5].params.at("boardName"), "board1");
    EXPECT_EQ(requests[6].body, "gameCode=tobrel&boardName=board2&userIDPrev=" +
                                    eng::HttpForm::PercentEncode(kFullKey) +
                                    "&userIDNew=" + eng::HttpForm::PercentEncode(renamed));
    EXPECT_EQ(requests[7].body, "gameCode=tobrel");
    // Keys and pages holding keys never reach the log.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("ABCDEFGHIJ"), std::string::npos) << line;
}

// An id needs at least 14 characters. The plain key has 12, so one more letter gives 13, the
// longest that is refused.
TEST_F(RankDataManagerTest, ShortIdIsRefusedWithAFailureAndNoRequest) {
    LoopbackRankServer server;
    PointAt(server);
    eng::LogCapture log;
    int calls = 0, result = -9;
    client->RequestSendScore(kUserKey + "A", 10, [&](int r) { ++calls, result = r; });  // 13 characters
    // Checked before any frame is stepped: the refusal is answered inside the call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(log.Contains("pq:ID was less than 14"));
    // Gives a request sent by mistake a few frames to reach the server.
    t.Frames(5);
    EXPECT_EQ(server.http().Requests().size(), 0u);
}

// Every request meets every fault once: it answers its failure value exactly once, within the
// bound, trying again after a network error where it retries, and keeps nothing of the reply.
TEST_F(RankDataManagerTest, EveryFaultEndsEachRequestInItsFailureOnce) {
    // One request under test: its path, how often it is sent when the network fails, and a starter
    // that turns its own callback into a single success flag.
    struct Probe {
        const char* path;
        int attempts;
        std::function<void(RankDataManager&, std::function<void(bool ok)>)> start;
    };
    const Probe probes[] = {
        {"checkUserKey", 1,
         [](RankDataManager& c, auto done) {
             // Uses a key that no test has registered, so a refusal can only come from the fault
             // and not from a key already taken.
             c.RequestCheckUserKey("QQQQQQQQQQKR", [done](int r, auto n) { done(r == 1 && n.has_value()); });
         }},
        {"sendscore", 2, [](RankDataManager& c, auto done) { c.RequestSendScore(kFullKey, 5, [done](int r) { done(r == 1); }); }},
        {"getmyrank", 2, [](RankDataManager& c, auto done) { c.RequestGetMyRank(kFullKey, [done](int r) { done(r != 0); }); }},
        {"getrankpage", 2,
         [](RankDataManager& c, auto done) {
             c.RequestGetRankList(kFullKey, 0, [done](const HighscoreRankInfo* p) { done(p != nullptr); });
         }},
        {"changeNickName", 2,
         [](RankDataManager& c, auto done) {
             // The new id differs from the old one, so a rename that went through would take the
             // 40 points away from the old id.
             c.RequestChangeNickName(kFullKey, kFullKey + "AA", [done](int r) { done(r == 1); });
         }},
        {"getcurrentseasoninfo", 1,
         [](RankDataManager& c, auto done) { c.RequestGetSeasonInfo([done](int n) { done(n != 0); }); }},
    };
    const ServerFault faults[] = {ServerFault::EmptyReply, ServerFault::Garbage,           ServerFault::CutReply,
                                  ServerFault::WrongCode,  ServerFault::DroppedConnection, ServerFault::Status500,
                                  ServerFault::SlowReply};
    for (ServerFault fault : faults) {
        LoopbackRankServer server;
        PointAt(server);
        // A known score to compare with after the probes. An accepted score or rename would change
        // it.
        server.SetScore("board2", kFullKey, 40);
        // Only these three break the exchange itself; a complete reply with bad content is not
        // asked for again.
        const bool network = fault == ServerFault::CutReply || fault == ServerFault::DroppedConnection ||
                             fault == ServerFault::SlowReply;
        for (const Probe& probe : probes) {
            SCOPED_TRACE(std::string(probe.path) + " fault " + std::to_string(static_cast<int>(fault)));
            // Set for two requests, so that the retry fails as well.
            server.http().Fail(probe.path, fault, 2);
            const int rankBefore = client->GetMyRank();
            int calls = 0;
            bool ok = true;
            probe.start(*client, [&](bool success) { ++calls, ok = success; });
            // A slow reply spends the request's whole 20 s bound: there is no time left to retry.
            const bool retries = network && fault != ServerFault::SlowReply;
            if (fault == ServerFault::SlowReply) {
                // The request must have reached the server before time is moved on, or the bound
                // would not run out on a request under way.
                ASSERT_TRUE(Answered([&] { return server.http().RequestCount(probe.path) == 1; }));
                PastTheBound();
            } else {
                ASSERT_TRUE(Answered([&] { return calls > 0; }));
            }
            // Leaves time for a second callback or another attempt to show up.
            t.Frames(30);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(ok);
            EXPECT_EQ(client->GetMyRank(), rankBefore);
            // After a dropped connection sendscore has arrived twice and checkUserKey once; after
            // garbage both have arrived once.
            EXPECT_EQ(server.http().RequestCount(probe.path), retries ? probe.attempts : 1);
            // A request that was sent once leaves a fault unused, which would otherwise stay on
            // its path.
            server.http().ClearFaults();
        }
        // A broken reply changed nothing on the server. (A slow one was served, only too late.)
        if (fault != ServerFault::SlowReply) {
            EXPECT_EQ(server.Score("board2", kFullKey), 40);
        }
    }
}

TEST_F(RankDataManagerTest, NetworkErrorOnTheFirstScoreSendsItOnceMore) {
    LoopbackRankServer server;
    PointAt(server);
    eng::LogCapture log;
    // Without a count the fault hits one request: the first attempt is dropped and the second gets
    // through.
    server.http().Fail("sendscore", ServerFault::DroppedConnection);
    int result = -9;
    client->RequestSendScore(kFullKey, 25, [&](int r) { result = r; });
    ASSERT_TRUE(Answered([&] { return result != -9; }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(server.Score("board2", kFullKey), 25);
    // One line for each failed attempt: 1 here, 2 in the next test, where both attempts fail.
    EXPECT_EQ(log.Count("Rank Error "), 1);
}

// A server that reads each score and drops the connection unanswered: the score reaches it as
// often as the client's own rule sends it (twice) and no more, even over kept-alive connections.
TEST_F(RankDataManagerTest, AScoreTheServerReadAndDroppedArrivesOnlyAsOftenAsTheClientSendsIt) {
    fakes::KeepAliveServer server;
    server.Script("getmyrank", "1&4&90");
    server.Drop("sendscore");
    // The loopback server lives only for this statement. Its settings serve as a template, and the
    // rank address is replaced on the next line.
    nlohmann::json settings = LoopbackRankServer().Settings();
    settings["rank"]["testAddress"] = server.BaseUrl();
    client = RankDataManager::instance();
    client->Configure(ServerSettings::FromJson(settings));
    eng::LogCapture log;
    int rank = -9;
    // A rank request goes first and succeeds, so a connection may already be open when the score
    // is sent. A resend below the client on such a connection would show up as an extra arrival.
    client->RequestGetMyRank(kFullKey, [&](int r) { rank = r; });
    ASSERT_TRUE(Answered([&] { return rank != -9; }));
    ASSERT_EQ(rank, 4);
    int result = -9;
    client->RequestSendScore(kFullKey, 25, [&](int r) { result = r; });
    ASSERT_TRUE(Answered([&] { return result != -9; }));
    EXPECT_EQ(result, 0);
    // Exactly two: the first attempt and the client's single retry.
    EXPECT_EQ(server.Arrivals("sendscore"), 2);
    EXPECT_EQ(log.Count("Rank Error "), 2);
}

TEST_F(RankDataManagerTest, LateReplyToAnOlderRankRequestIsNotApplied) {
    LoopbackRankServer server;
    PointAt(server);
    server.SetScore("board2", kFullKey, 100);
    // Far below the 20 s bound, so the older reply does arrive and has to be rejected for its age,
    // not for a timeout.
    server.http().SetSlowDelay(std::chrono::milliseconds(300));
    server.http().Fail("getmyrank", ServerFault::SlowReply);
    std::vector<int> answers;
    client->RequestGetMyRank(kFullKey, [&](int r) { answers.push_back(r); });
    // The server must hold the slow request before the second one starts, or the fault could hit
    // the newer request instead.
    ASSERT_TRUE(Answered([&] { return server.http().RequestCount("getmyrank") == 1; }));
    server.SetScore("board2", "ZZZZZZZZZZUS", 999);  // the player falls to rank 2
    client->RequestGetMyRank(kFullKey, [&](int r) { answers.push_back(r); });
    ASSERT_TRUE(Answered([&] { return answers.size() == 2; }));
    // The newer request answers first, with rank 2. The older one still calls back, but with the
    // failure value 0.
    EXPECT_EQ(answers, (std::vector<int>{2, 0}));
    EXPECT_EQ(client->GetMyRank(), 2);
}

TEST_F(RankDataManagerTest, ReplyIsReadWhateverItsStatusAndThePortCarriesTheScore) {
    LoopbackRankServer server;
    PointAt(server);
    // The status says error, but the body is well formed: code 1, rank 3, score 60. The body
    // decides.
    server.http().Answer("sendscore", 500, "1&3&60");
    RankServerPort port;
    // Called through the interface. The rank then shows up in client, so the port works on the
    // same shared instance and keeps no rank apart from it.
    IRankServer& rank = port;
    int result = -9;
    rank.RequestSendScore(kFullKey, 60, [&](int r) { result = r; });
    ASSERT_TRUE(Answered([&] { return result != -9; }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(client->GetMyRank(), 3);
}
