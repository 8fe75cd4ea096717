/*
 * Checks which battle ports are installed while a GameWiring lives and what is left once it is
 * gone. The first test looks at the global BattlePorts inside and after an inner scope. The second
 * passes fakes in through GamePorts and plays a test match until the result popup fake is called,
 * so the calls travel from match to port to fake.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "battle/display/UIPlayResultReplay.h"
#include "battle/ports/ICurrentPage.h"
#include "ports/INetworkReachability.h"
#include "ports/IRankServer.h"
#include "battle/ports/IResultPopups.h"
#include "battle/result/GameResultInfo.h"
#include "battle/testscene/PlayTestScene.h"
#include "data/save/CountryCode.h"
#include "engine/audio/Audio.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"
#include "support/TestWorld.h"

namespace fakes {

struct RankServer : IRankServer {
    std::vector<int> scores;
    void RequestSendScore(const std::string&, int score, Reply reply) override {
        scores.push_back(score);
        // Answers inside the request itself, so the caller gets its reply before RequestSendScore
        // returns.
        reply(1);
    }
};

struct ResultPopups : IResultPopups {
    int opened = 0;
    void OpenPopup_GameResult(GameResultInfo&) override { ++opened; }
    void OpenPopup_BattleModeGameResult(GameResultInfo&) override { ++opened; }
};

struct CountryLookup : ::CountryLookup {
    // Lower case, while the test expects FR: LookUpCountryCode has to raise the letters.
    std::string LookUp() override { return "fr"; }
};

}  // namespace fakes

namespace {

bool AnyPortMissing(const BattlePorts& p) {
    return !p.rank || !p.league || !p.resultPopups || !p.goods || !p.rewardVideo || !p.network || !p.reviveShell ||
           !p.currentPage;
}

// Not the opposite of AnyPortMissing: with one of the eight ports null, that one is true and this
// one false.
bool EveryPortMissing(const BattlePorts& p) {
    return !p.rank && !p.league && !p.resultPopups && !p.goods && !p.rewardVideo && !p.network && !p.reviveShell &&
           !p.currentPage;
}

}  // namespace

TEST(GameWiring, InstallsAStandInForEverySubsystemStillToComeAndUninstallsWhenItGoes) {
    TestWorld t;
    eng::LogCapture log;
    {
        GameWiring wiring(t.world);
        EXPECT_FALSE(AnyPortMissing(BattlePorts::Installed()));
        ASSERT_NE(wiring.resultStandIn(), nullptr);
        EXPECT_EQ(BattlePorts::ResultPopups(), wiring.resultStandIn());
        EXPECT_FALSE(BattlePorts::Network()->IsReachable());
        EXPECT_FALSE(BattlePorts::CurrentPage()->IsMainPage());
        EXPECT_EQ(LookUpCountryCode(), "QZ");
        EXPECT_EQ(wiring.ports().battle.rank, BattlePorts::Installed().rank);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_TRUE(EveryPortMissing(BattlePorts::Installed()));
    EXPECT_EQ(LookUpCountryCode(), "QZ");
    EXPECT_TRUE(log.Contains("no country lookup is installed"));
}

// A fixture's fakes take the place of the stand-ins, and a test match played on that wiring
// reports to them.
TEST(GameWiring, FakesGivenToItGetTheMatchsCalls) {
    eng::Audio::UseSilence();
    RegisterGameComponents();
    TestWorld t(1);
    // The wiring is given pointers to these fakes, so they are declared before it and destroyed
    // after it.
    fakes::RankServer rank;
    fakes::ResultPopups popups;
    fakes::CountryLookup country;
    GamePorts given;
    given.battle.rank = &rank;
    given.battle.resultPopups = &popups;
    given.countryLookup = &country;
    GameWiring wiring(t.world, given);
    EXPECT_EQ(wiring.resultStandIn(), nullptr);
    EXPECT_EQ(LookUpCountryCode(), "FR");
    EXPECT_NE(BattlePorts::Installed().league, nullptr) << "what is not given is the stand-in";

    PlayTestScene::Build(t.world, PlayTestScene::ModeValues("battle"), true);
    ASSERT_TRUE(t.StepUntil([&] { return popups.opened > 0; }, 60 * 60 * 30));
    EXPECT_EQ(popups.opened, 1);
    EXPECT_EQ(rank.scores.size(), 1u);
}
