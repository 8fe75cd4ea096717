#include <gtest/gtest.h>

#include "battle/ports/BattlePorts.h"
#include "battle/result/MatchEndFixture.h"
#include "engine/util/Log.h"

namespace {
constexpr int kBlue = 0;
}  // namespace

// The match end goes on without a rank server: nothing is reported, the bounded wait is not
// held for a reply, and the gap shows once in the log however many matches end, until the next
// install.
TEST(BattlePorts, AMissingRankServerIsLoggedOncePerInstallNotOncePerMatch) {
    MatchEndFixture f;
    BattlePorts ports = BattlePorts::Installed();
    ports.rank = nullptr;
    BattlePorts::Install(ports);
    eng::LogCapture log;
    for (int match = 0; match < 3; ++match) {
        f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kBlue);
        EXPECT_EQ(f.result().rewardAmount, 30) << "the loss reward still comes";
        EXPECT_FALSE(f.match->sendRank) << "no report waits for a reply";
    }
    EXPECT_EQ(log.Count("no rank server is installed"), 1);
    EXPECT_TRUE(f.rank->requests.empty());

    BattlePorts::Install(ports);
    f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kBlue);
    EXPECT_EQ(log.Count("no rank server is installed"), 2) << "a new install reports the gap again";
}

// The stand-in GameWiring installs while the game has no rank client: one warning for the run,
// and each report answered at once as not taken, so the match end keeps its usual pace.
TEST(BattlePorts, TheRankStandInWarnsOnceAndAnswersAtOnce) {
    MatchEndFixture f;
    eng::LogCapture log;
    f.Rewire({});
    for (int match = 0; match < 2; ++match) {
        f.Decide(MatchFixture::Duel(GameMode::Mode_Battle, 2), kBlue);
        EXPECT_TRUE(f.match->sendRank && f.match->recvRank) << "answered, so the wait is not lengthened";
        EXPECT_FALSE(f.result().rankData);
    }
    EXPECT_EQ(log.Count("no rank server yet"), 1);
    EXPECT_FALSE(log.Contains("is installed"));
    EXPECT_TRUE(f.rank->requests.empty()) << "the fixture's fake is no longer installed";
}
