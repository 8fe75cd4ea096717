/*
 * Drives the ad manager through its reward and interstitial requests and checks what each caller
 * hears back. The host is scripted: a test asks for a video, then HostAnswers plays the host's
 * reply as a text code and runs a frame. One request is pending at a time, so the tests watch
 * which callback a reply reaches and that a repeated reply reaches none. Later tests swap in the
 * desktop host or call the network steps directly, where a step reports readiness and reward as
 * two numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/host/Analytics.h"
#include "engine/host/HostActivity.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"
#include "platform/AdManager.h"
#include "platform/PlatformFixture.h"
#include "platform/VideoAds.h"

class AdManagerTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Lists the method the scripted host accepts; with the list emptied, a request is refused
        // at once.
        host.voidMethods = {"showIncentivizeAds"};
        ads = AdManager::instance();
    }
    void HostAnswers(const std::string& code) {
        eng::HostActivity::CallBack(t.world, "AdManager", "GetAdComplete", code);
        t.Frames(1);
    }
    AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, HostCodesReachTheCallerOnceWithZeroAsWatched) {
    struct Case {
        const char* code;
        // Codes 0 and 1 both arrive as 1, and " 2\n" is trimmed to 2. The empty text and "x1" are
        // unreadable, so the caller hears nothing and the request stays pending.
        std::vector<int> heard;
    } cases[] = {{"0", {1}}, {"1", {1}}, {" 2\n", {2}}, {"-1", {-1}}, {"", {}}, {"x1", {}}};
    eng::LogCapture quiet;
    for (const auto& c : cases) {
        std::vector<int> heard;
        ads->ShowRewardVideo(AdsType::shopChest, [&](int v) { heard.push_back(v); });
        HostAnswers(c.code);
        EXPECT_EQ(heard, c.heard) << "code \"" << c.code << "\"";
        // The same result again without a new request grants nothing.
        HostAnswers(c.code);
        EXPECT_EQ(heard, c.heard) << "second \"" << c.code << "\"";
        // The callback holds a reference to this pass's vector, so a request left pending must end
        // before the vector goes out of scope.
        if (ads->HasPendingVideo()) HostAnswers("2");  // clears the request an unreadable code left
    }
    // One host call for each of the six cases: the repeated answers ask for no new video.
    EXPECT_EQ(host.Count("showIncentivizeAds"), 6);
}

TEST_F(AdManagerTest, NewerRequestTakesTheResultAndTheOlderHearsFailed) {
    std::vector<int> first, second;
    ads->ShowRewardVideo(AdsType::shopCard, [&](int v) { first.push_back(v); });
    ads->ShowRewardVideo(AdsType::rotateReward, [&](int v) { second.push_back(v); });
    HostAnswers("0");
    // The host answered once, so the older caller's failure comes from being replaced and the
    // watched result goes to the newer one.
    EXPECT_EQ(first, std::vector<int>{AdManager::kFailed});
    EXPECT_EQ(second, std::vector<int>{1});
}

TEST_F(AdManagerTest, UnansweredOrRefusedRequestEndsAsFailed) {
    std::vector<int> heard;
    eng::LogCapture log;
    ads->ShowRewardVideo(AdsType::gameEndReward, [&](int v) { heard.push_back(v); });
    // At 60 frames a second this stops ten frames short of the bound; the next twenty frames cross
    // it.
    t.Frames(static_cast<int>(AdManager::kAnswerBoundSeconds * 60) - 10);
    EXPECT_TRUE(heard.empty());
    t.Frames(20);
    EXPECT_EQ(heard, std::vector<int>{AdManager::kFailed});
    HostAnswers("0");  // too late: nothing more
    EXPECT_EQ(heard.size(), 1u);

    host.voidMethods.clear();  // a host without the method
    ads->ShowRewardVideo(AdsType::gameEndReward, [&](int v) { heard.push_back(v); });
    // No frame runs after the request, so the refusal is answered inside the call and adds a
    // second failure to the timed-out one.
    EXPECT_EQ(heard, (std::vector<int>{AdManager::kFailed, AdManager::kFailed}));
}

TEST_F(AdManagerTest, DesktopHostPlaysTheScriptedVideo) {
    // Passing null puts the desktop host in place and returns the scripted one, which is put back
    // at the end.
    eng::HostActivity* scripted = eng::HostActivity::Use(nullptr);
    std::vector<int> heard;
    ads->ShowRewardVideo(AdsType::shopChest, [&](int v) { heard.push_back(v); });
    t.Frames(3);
    eng::ScriptedAnswers::SetVideoAnswer(eng::VideoAnswer::Skipped);
    ads->ShowRewardVideo(AdsType::shopChest, [&](int v) { heard.push_back(v); });
    t.Frames(3);
    eng::Network::SetReachable(false);
    ads->ShowRewardVideo(AdsType::shopChest, [&](int v) { heard.push_back(v); });
    t.Frames(3);
    EXPECT_EQ(heard, (std::vector<int>{1, eng::DesktopHost::kVideoSkipped, eng::DesktopHost::kVideoFailed}));
    eng::HostActivity::Use(scripted);
}

TEST_F(AdManagerTest, InterstitialAnswersZeroAtOnce) {
    int heard = 99;
    ads->ShowInterstitial([&](int v) { heard = v; });
    // The start value 99 shows that the callback ran, and no frame is needed for it.
    EXPECT_EQ(heard, 0);
}

TEST_F(AdManagerTest, InitChoosesTheNetworkByCountryAndStoredCount) {
    eng::LogCapture log;
    // Verbose logging is a static setting, so it is switched off again at the end.
    eng::Log::SetVerbose(true);
    ads->Init("cn");
    EXPECT_TRUE(ads->isChina);
    ASSERT_FALSE(eng::Analytics::Sent().empty());
    EXPECT_EQ(eng::Analytics::Sent().back().name, "Count_AdsChina");
    ads->Init("");
    EXPECT_EQ(ads->showRewardAdsTypePrioty.size(), 2u);
    EXPECT_EQ(ads->showInterstitialAdsTypePrioty.size(), 2u);
    EXPECT_TRUE(log.Contains("AdManager Init 2"));
    eng::Prefs::Current().SetInt("googleAdsRequestCount", 11);
    ads->Init("KR");
    EXPECT_EQ(eng::Analytics::Sent().back().name, "Count_AdsVideoAds");
    eng::Log::SetVerbose(false);
}

TEST_F(AdManagerTest, VideoAdStepAnswersSkipAtOnceAndWatchedAfterAPause) {
    eng::LogCapture quiet;
    // Each pair is readiness, then reward: skipped is (1, 0), watched (1, 1) and no network (0,
    // 0).
    std::vector<std::pair<int, int>> heard;
    auto step = [&](int ready, int reward) { heard.emplace_back(ready, reward); };
    eng::ScriptedAnswers::SetVideoAnswer(eng::VideoAnswer::Skipped);
    ads->ShowRewardVideoVideoAds(AdsType::shopChest, step);
    t.Frames(2);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 0}}));
    eng::ScriptedAnswers::SetVideoAnswer(eng::VideoAnswer::Watched);
    ads->ShowRewardVideoVideoAds(AdsType::shopChest, step);
    t.Frames(2);
    // Still one entry after two frames: a watched video answers later than a skipped one.
    EXPECT_EQ(heard.size(), 1u);
    t.Frames(20);
    EXPECT_EQ(heard.back(), std::make_pair(1, 1));
    eng::Network::SetReachable(false);
    ads->ShowRewardVideoVideoAds(AdsType::shopChest, step);
    EXPECT_EQ(heard.back(), std::make_pair(0, 0));
    EXPECT_EQ(VideoAds::PlacementName(static_cast<AdsType>(9)), "");
    EXPECT_EQ(VideoAds::PlacementName(AdsType::gameEndSkip), "GamdEnd_Skip");
}

TEST_F(AdManagerTest, WaterfallMovesOnWhenAStepHasNoVideo) {
    std::vector<int> order;
    // The first step reports no video and hands on to the second, whose reward of 1 becomes the
    // result. The order list shows that each step ran once.
    ads->showRewardAdsTypePrioty = {
        [&](AdsType, std::function<void(int, int)> r) { order.push_back(0); r(0, 0); },
        [&](AdsType, std::function<void(int, int)> r) { order.push_back(1); r(1, 1); },
    };
    int result = -5;
    ads->RunShowAds(AdsType::shopChest, ads->showRewardAdsTypePrioty[0], 0, [&](int v) { result = v; });
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_EQ(result, 1);
    ads->showInterstitialAdsTypePrioty = {[](std::function<void(int)> r) { r(0); }};
    ads->ShowInterstitial(ads->showInterstitialAdsTypePrioty[0], 0, [&](int v) { result = v; });
    EXPECT_EQ(result, 0);
}
