/*
 * Drives the league client through BattleModeComs against a loopback server and checks what the
 * requests send, what they answer and what they leave in the per-mode league data and the saved
 * user data. SetUp fetches the client and the player's id and fills the three team slots; PointAt
 * then connects the client to the test's server, and Ask steps frames until a request has called
 * back. State carries from one request to the next, so the order inside a test matters: the league
 * number read from a start reply is sent by the requests after it. Further tests cover broken
 * replies, a repeated season reward, unsupported modes and the port class.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "data/save/AES256Cipher.h"
#include "engine/net/HttpForm.h"
#include "online/OnlineFixture.h"
#include "online/league/BattleModeComs.h"
#include "online/league/LeagueServerPort.h"
#include "support/LoopbackLeagueServer.h"

namespace {

constexpr GameMode kNew = GameMode::Mode_BattleNew;
constexpr GameMode k3VS3 = GameMode::Mode_Battle3VS3;
constexpr GameMode kSurvival = GameMode::Mode_BattleSurvival;
// Id of a second player, put on the board so that the rank of the player under test can change.
const std::string kOther = "ZZZZZZZZZZUSAAAA";

}  // namespace

class BattleModeComsTest : public OnlineFixture {
protected:
    // Shared instance, not owned. It is set in SetUp and keeps its address when a test points it
    // at another server.
    BattleModeComs* coms = nullptr;
    // The id that the requests carry. The first test also checks that it stays out of the log.
    std::string me;

    // The base part has to run first: it loads the tables and sets udm, which the lines below use.
    // Character 2 is then given to the player and put in the three slots, so a team exists for the
    // profile that the first test uploads.
    void SetUp() override {
        OnlineFixture::SetUp();
        coms = BattleModeComs::instance();
        me = udm->GetUserKeyVer2();
        udm->AddCharacterAmount(2, 1);
        udm->SetBattleModeCharacter(kNew, 0, 2);
        udm->SetBattleModeCharacter(kNew, 1, 2);
        udm->SetBattleModeCharacter(kNew, 2, 2);
    }
    // Call this before the first request of a test. The fault test calls it again for each new
    // server while the client stays the same.
    void PointAt(const LoopbackLeagueServer& server) {
        BattleModeNetManager::instance()->Configure(ServerSettings::FromJson(server.Settings()));
    }
    // Runs one request to its answer.
    template <class Start>
    void Ask(Start&& start) {
        // The functor passed to start refers to this local, so it has to be called before Ask
        // returns. A failed ASSERT leaves only Ask; the test body goes on after it.
        bool done = false;
        start([&] { done = true; });
        ASSERT_TRUE(Answered([&] { return done; }));
    }
};

// Walks one player through season info, profile upload, a game, the rank, the board and an error
// message. The steps build on each other, so moving one changes the numbers expected later.
TEST_F(BattleModeComsTest, EveryRequestPathReadsItsReplyIntoTheLeagueState) {
    LoopbackLeagueServer server;
    PointAt(server);
    eng::LogCapture log;
    // Kind 12 with amount 300 is paid in gold, which is why the gold read next has to rise by 300.
    // Kind 11 in the reward test further down is paid in gems.
    server.SetLastSeasonResult(kNew, me, {2, 12, 300});
    const int gold = udm->GetGold();
    BattleModeData& data = *coms->GetData(kNew);

    // -9 is none of the answers expected here, so a callback that did not run can't pass for a
    // result.
    int result = -9;
    Ask([&](auto done) { coms->RequestBattleModeSeasonInfo(kNew, me, 0, [&, done](int r) { result = r, done(); }); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(data.loadData);
    EXPECT_EQ(data.seasonState, 1);
    EXPECT_EQ(data.seasonInfo.seasonNo, 3);
    EXPECT_EQ(data.seasonInfo.endTime, 900000.0);
    EXPECT_EQ(data.rewardInfo.rewardAmount, 300);
    EXPECT_EQ(udm->GetGold(), gold + 300);
    // The season number from the reply is also saved with the user's data. The client can send it
    // next time, and the reward test relies on that.
    EXPECT_EQ(udm->GetBattleModeSeasonNo(kNew), 3);
    EXPECT_DOUBLE_EQ(TimeManager::instance()->GetServerTime(), 5000.25);

    // Taken as one opaque string: the server has to hold exactly these characters after the
    // upload.
    const std::string profile = udm->GetBattleModeUserInfo(kNew);
    ASSERT_FALSE(profile.empty());
    Ask([&](auto done) { coms->RequestUpdateMyInfo(kNew, me, profile, [&, done](int r) { result = r, done(); }); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(server.GetPlayer(kNew, me).record, profile);

    // A new player meets computer opponents first.
    std::optional<std::string> record;
    Ask([&](auto done) {
        coms->RequestStartGame(kNew, me, 1, [&, done](int r, std::optional<std::string> rec, int, int) {
            result = r, record = rec, done();
        });
    });
    // Code 2 comes with a computer opponent's record, and the league number in the same reply
    // moves both the live data and the saved value from 0 to 1.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(record, LoopbackLeagueServer::NpcRecord("Robo"));
    EXPECT_EQ(data.leagueNo, 1);
    EXPECT_EQ(udm->GetBattleModeLeagueNo(kNew), 1);

    std::tuple<int, int, int> end;
    Ask([&](auto done) { coms->RequestEndGame(kNew, me, 1, [&, done](int r, int k, int s) { end = {r, k, s}, done(); }); });
    // The three values are the result code, the rank and the new score: code 1, rank 1, 10 points.
    EXPECT_EQ(end, std::make_tuple(1, 1, 10));
    EXPECT_EQ(data.myScore, 10);

    // The rank is asked once, then reused for 60 real seconds.
    server.SetPlayer(kNew, kOther, {server.GetPlayer(kNew, me).record, 1, 50});
    // The other player has 50 points against 10, so the rank falls from 1 to 2 and the old 1 moves
    // to myRankPrev.
    Ask([&](auto done) { coms->RequestGetMyRank(kNew, me, [&, done](int r) { result = r, done(); }); });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(data.myRankPrev, 1);
    // At 60 frames a second this is 30 s, half of the reuse time.
    t.Frames(30 * 60);
    int cached = 0;
    coms->RequestGetMyRank(kNew, me, [&](int r) { cached = r; });
    // No frame was stepped since the call, so a reused rank is answered inside the call itself.
    // The request count below stays at 1.
    EXPECT_EQ(cached, 2);
    EXPECT_EQ(server.http(kNew).RequestCount("getmyrank"), 1);
    // 30 s and 31 s make 61 s, just past the reuse time, so the next call reaches the server
    // again.
    t.Frames(31 * 60);
    Ask([&](auto done) { coms->RequestGetMyRank(kNew, me, [&, done](int) { done(); }); });
    EXPECT_EQ(server.http(kNew).RequestCount("getmyrank"), 2);

    // The player's own row shows the saved name, country and team with skill levels.
    BattleModeRankInfo* list = nullptr;
    Ask([&](auto done) {
        coms->RequestGetRankList(kNew, me, 0, 0, [&, done](int r, BattleModeRankInfo* l) { result = r, list = l, done(); });
    });
    ASSERT_EQ(result, 1);
    // The callback gets a pointer into the client's own league data, not a copy, so a caller must
    // not free it.
    ASSERT_EQ(list, &data.rankList);
    ASSERT_EQ(list->rankUserList.size(), 2u);
    EXPECT_EQ(list->addCount, 2);
    // Rows come in rank order: the player with 10 points stands at index 1, below the one with 50.
    EXPECT_EQ(list->rankUserList[1].UserID, me);
    EXPECT_EQ(list->rankUserList[1].UserName, udm->GetNickName());
    EXPECT_EQ(list->rankUserList[1].CountryCode, "KR");
    // The other player was stored with this player's record, so that row shows character 2 as
    // well.
    EXPECT_EQ(list->rankUserList[0].characterInfo01.characterNo, 2);

    // This request has no callback, so the only way to see it finish is to watch the server's
    // count.
    coms->RequestSendError(kNew, me, "BattleModeNew GameStartError");
    ASSERT_TRUE(Answered([&] { return server.http(kNew).RequestCount("errormsg") == 1; }));

    const auto requests = server.http(kNew).Requests();
    std::map<std::string, std::string> bodies;
    // Keeps the last body for each path. The two getmyrank requests share one entry.
    for (const auto& r : requests) bodies[r.path] = r.body;
    const std::string id = "userID=" + me;
    EXPECT_EQ(bodies["getcurrentseasoninfo"], id + "&seasonNo=0&leagueNo=0");
    EXPECT_EQ(bodies["updateplayerinfo"], id + "&userInfo=" + eng::HttpForm::PercentEncode(profile));
    EXPECT_EQ(bodies["startgame"], id + "&leagueNo=0&totalLevel=1&NPCBattle=1");  // not placed yet
    // currentScore is the score before the game. The 10 points arrive only in the reply to this
    // request.
    EXPECT_EQ(bodies["endgame"], id + "&gameResult=1&currentScore=0&leagueNo=1");
    EXPECT_EQ(bodies["getmyrank"], id + "&leagueNo=1");
    EXPECT_EQ(bodies["getrankpage"], id + "&page=0&leagueNo=1");
    EXPECT_EQ(bodies["errormsg"], id + "&error=BattleModeNew%20GameStartError");
    // Looks for the id and for just the first 12 characters of the profile, so a line that holds a
    // shortened profile is caught too.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(me), std::string::npos) << line;
        EXPECT_EQ(line.find(profile.substr(0, 12)), std::string::npos) << line;
    }
}

// Survival has a start call of its own but shares RequestEndGame, which picks the path
// endgamesurvival by mode. The other two modes' servers must see no traffic.
TEST_F(BattleModeComsTest, SurvivalHasItsOwnServerAndRequests) {
    LoopbackLeagueServer server;
    PointAt(server);
    int result = -9;
    size_t opponents = 0;
    Ask([&](auto done) {
        coms->RequestStartGameSurvival(me, 1, [&, done](int r, const std::vector<BattleSurvivalModeEnemyInfo>* list) {
            // The list is a pointer that may be null on failure, so its size is read only when it
            // is there.
            result = r, opponents = list ? list->size() : 0, done();
        });
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(opponents, 4u);
    std::tuple<int, int, int> end;
    Ask([&](auto done) { coms->RequestEndGame(kSurvival, me, 2, [&, done](int r, int k, int s) { end = {r, k, s}, done(); }); });
    EXPECT_EQ(end, std::make_tuple(1, 1, 8));
    EXPECT_EQ(server.http(kSurvival).RequestCount("endgamesurvival"), 1);
    EXPECT_EQ(server.http(kNew).Requests().size() + server.http(k3VS3).Requests().size(), 0u);
}

// Every request meets every fault once: it answers its failure value exactly once, within the
// bound, trying again after a network error where it retries, and keeps nothing of the reply.
TEST_F(BattleModeComsTest, EveryFaultEndsEachRequestInItsFailureOnce) {
    // One request under test: its path on the server, the mode whose server gets it, how often it
    // is sent when the network fails, and a starter that reduces its own callback to one success
    // flag.
    struct Probe {
        const char* path;
        GameMode mode;
        int attempts;
        std::function<void(BattleModeComs&, const std::string&, std::function<void(bool ok)>)> start;
    };
    const Probe probes[] = {
        {"updateplayerinfo", kNew, 1,
         [](BattleModeComs& c, const std::string& id, auto done) {
             c.RequestUpdateMyInfo(kNew, id, "record", [done](int r) { done(r == 1); });
         }},
        {"startgame", k3VS3, 1,
         [](BattleModeComs& c, const std::string& id, auto done) {
             // Counts as success if either the code or the record looks like one, so a failure
             // code that still hands over a record is caught.
             c.RequestStartGame(k3VS3, id, 1, [done](int r, auto rec, int, int) { done(r == 1 || r == 2 || rec); });
         }},
        {"startgamesurvival", kSurvival, 1,
         [](BattleModeComs& c, const std::string& id, auto done) {
             c.RequestStartGameSurvival(id, 1, [done](int r, auto* list) { done(r == 1 || r == 2 || list); });
         }},
        {"endgame", kNew, 1,
         [](BattleModeComs& c, const std::string& id, auto done) {
             c.RequestEndGame(kNew, id, 1, [done](int r, int, int) { done(r == 1); });
         }},
        {"getmyrank", kNew, 2,
         [](BattleModeComs& c, const std::string& id, auto done) {
             // Dates the last rank request back beyond the 60 s reuse time. Without this a cached
             // rank could be answered and the fault would not be met.
             c.GetData(kNew)->requestMyRankInfoTime = -100;
             c.RequestGetMyRank(kNew, id, [done](int r) { done(r != 0); });
         }},
        {"getrankpage", kNew, 2,
         [](BattleModeComs& c, const std::string& id, auto done) {
             c.RequestGetRankList(kNew, id, 0, 0, [done](int r, auto* list) { done(r == 1 || list); });
         }},
        {"getcurrentseasoninfo", kNew, 1,
         [](BattleModeComs& c, const std::string& id, auto done) {
             // Only -1 is the failure here. 0 is a proper answer that means no news.
             c.RequestBattleModeSeasonInfo(kNew, id, 0, [done](int r) { done(r != -1); });
         }},
    };
    const ServerFault faults[] = {ServerFault::EmptyReply, ServerFault::Garbage,           ServerFault::CutReply,
                                  ServerFault::WrongCode,  ServerFault::DroppedConnection, ServerFault::Status500,
                                  ServerFault::SlowReply};
    const int gold = udm->GetGold();
    for (ServerFault fault : faults) {
        LoopbackLeagueServer server;
        PointAt(server);
        // A reward of 1000 gold waits on each server, so a season reply accepted by mistake would
        // show in the gold compared at the end.
        server.SetLastSeasonResult(kNew, me, {1, 12, 1000});
        server.SetPlayer(kNew, me, {"", 1, 20});
        // These three break the exchange itself. The other faults deliver a complete but unusable
        // answer, which is not asked for again.
        const bool network = fault == ServerFault::CutReply || fault == ServerFault::DroppedConnection ||
                             fault == ServerFault::SlowReply;
        for (const Probe& probe : probes) {
            SCOPED_TRACE(std::string(probe.path) + " fault " + std::to_string(static_cast<int>(fault)));
            ProtocolServer& http = server.http(probe.mode);
            // The fault is set for two requests, so a retry meets it as well and can't turn the
            // case into a success.
            http.Fail(probe.path, fault, 2);
            // A copy, because the client changes the original in place.
            const BattleModeData before = *coms->GetData(probe.mode);
            int calls = 0;
            bool ok = true;
            probe.start(*coms, me, [&](bool success) { ++calls, ok = success; });
            // A slow reply spends the request's whole 20 s bound: there is no time left to retry.
            const bool retries = network && fault != ServerFault::SlowReply;
            if (fault == ServerFault::SlowReply) {
                // Waits until the server has the request before time is moved on, so the bound
                // runs out on a request that is really under way.
                ASSERT_TRUE(Answered([&] { return http.RequestCount(probe.path) == 1; }));
                PastTheBound();
            } else {
                ASSERT_TRUE(Answered([&] { return calls > 0; }));
            }
            // Gives a second callback or an extra attempt time to show up before the counts are
            // checked.
            t.Frames(30);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(ok);
            const BattleModeData& after = *coms->GetData(probe.mode);
            EXPECT_EQ(after.myRank, before.myRank);
            EXPECT_EQ(after.myScore, before.myScore);
            EXPECT_EQ(after.leagueNo, before.leagueNo);
            EXPECT_EQ(after.seasonState, before.seasonState);
            EXPECT_EQ(after.rankList.rankUserList.size(), before.rankList.rankUserList.size());
            // With a dropped connection getmyrank arrives twice and startgame once; with garbage
            // both arrive once.
            EXPECT_EQ(http.RequestCount(probe.path), retries ? probe.attempts : 1);
            // A request sent once leaves the second fault unused, so it is cleared before the next
            // probe.
            http.ClearFaults();
        }
    }
    EXPECT_EQ(udm->GetGold(), gold);
    EXPECT_EQ(udm->GetBattleModeSeasonNo(kNew), 0);
}

// The saved season number is what stops the second payment: the first answer stores 3, and the
// same reward sent again for that season is then ignored.
TEST_F(BattleModeComsTest, SeasonRewardArrivingTwiceIsGrantedOnce) {
    LoopbackLeagueServer server;
    PointAt(server);
    server.SetLastSeasonResult(kNew, me, {1, 11, 40});
    server.ResendLastSeasonResult(true);  // the server sends it whatever season the client saw
    const int gems = udm->GetGem();
    std::vector<int> results;
    for (int i = 0; i < 2; ++i)
        Ask([&](auto done) {
            // Reads the saved number anew in each round: 0 the first time, 3 the second.
            coms->RequestBattleModeSeasonInfo(kNew, me, udm->GetBattleModeSeasonNo(kNew), [&, done](int r) {
                results.push_back(r), done();
            });
        });
    EXPECT_EQ(results, (std::vector<int>{1, 0}));  // the second is no news: no second popup
    EXPECT_EQ(udm->GetGem(), gems + 40);
    EXPECT_EQ(server.http(kNew).Requests().at(1).params.at("seasonNo"), "3");
}

TEST_F(BattleModeComsTest, EndGameAnsweredMinusOneIsNotASuccess) {
    LoopbackLeagueServer server;
    PointAt(server);
    BattleModeData& data = *coms->GetData(kNew);
    // Starts from values other than 0, so that the reset by the refused result can be seen.
    data.myRank = 4;
    data.myScore = 70;
    std::tuple<int, int, int> end;
    Ask([&](auto done) { coms->RequestEndGame(kNew, me, 1, [&, done](int r, int k, int s) { end = {r, k, s}, done(); }); });
    EXPECT_EQ(end, std::make_tuple(-1, 0, 0));  // never started: the server keeps no result
    EXPECT_EQ(data.myRank, 0);
    EXPECT_EQ(data.myScore, 0);
}

TEST_F(BattleModeComsTest, OtherModesAnswerAFailureAtOnceWithoutARequest) {
    LoopbackLeagueServer server;
    PointAt(server);
    eng::LogCapture log;
    EXPECT_EQ(coms->GetData(GameMode::Mode_TagMatch), nullptr);
    int calls = 0;
    // Survival is a league mode, but its games start through RequestStartGameSurvival, so the
    // plain start refuses it. Each callback here adds 1 only if it gets the failure value of its
    // request.
    coms->RequestStartGame(kSurvival, me, 1, [&](int r, auto rec, int, int) { calls += r == 0 && !rec; });
    coms->RequestGetMyRank(GameMode::Mode_Battle, me, [&](int r) { calls += r == 0; });
    coms->RequestEndGame(GameMode::Mode_WorldTour, me, 1, [&](int r, int, int) { calls += r == 0; });
    coms->RequestBattleModeSeasonInfo(GameMode::Mode_1on1, me, 0, [&](int r) { calls += r == -1; });
    // Checked before any frame is stepped: the refusals are answered inside the calls.
    EXPECT_EQ(calls, 4);
    t.Frames(10);
    EXPECT_EQ(server.http(kSurvival).Requests().size(), 0u);
    EXPECT_EQ(log.Count("is not a league mode"), 3);
}

// The port takes its season state from the shared client: a request made through coms is enough to
// change what the port reports.
TEST_F(BattleModeComsTest, ThePortReportsResultsWhileTheSeasonRuns) {
    LoopbackLeagueServer server;
    PointAt(server);
    LeagueServerPort port;
    ILeagueServer& league = port;
    EXPECT_FALSE(league.IsSeasonRunning(kNew));
    Ask([&](auto done) { coms->RequestBattleModeSeasonInfo(kNew, me, 0, [done](int) { done(); }); });
    EXPECT_TRUE(league.IsSeasonRunning(kNew));
    EXPECT_FALSE(league.IsSeasonRunning(GameMode::Mode_Battle));
    // The server must know the player. Without this entry it would answer -1, as in the test of
    // the refused result above.
    server.SetPlayer(kNew, me, {"", 1, 0});
    std::tuple<int, int, int> end;
    Ask([&](auto done) { league.RequestEndGame(kNew, me, 0, [&, done](int r, int k, int s) { end = {r, k, s}, done(); }); });
    EXPECT_EQ(end, std::make_tuple(1, 1, 0));
}
