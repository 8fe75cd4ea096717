/*
 * Steps a timed revive offer frame by frame and checks that its callback gets a single answer, 0
 * once the time has run out, even if a video was tried in between. The popup is switched on first,
 * then given the callback through SetInfo. The last test checks the mapping from mode to ad
 * placement by itself.
 */
#include <gtest/gtest.h>

#include "battle/match/MatchFixture.h"
#include "battle/display/UIPopup_Revive.h"

namespace {

struct Offer {
    std::vector<int> answers;
    // The lambda keeps a pointer to this Offer, which must therefore stay in place while the popup
    // can still answer.
    std::function<void(int)> Callback() {
        return [this](int r) { answers.push_back(r); };
    }
};

}  // namespace

TEST(UIPopupRevive, UntouchedOfferAnswersNoOnceAfterThreeSeconds) {
    MatchFixture f;
    Offer offer;
    f.revive->gameObject().SetActive(true);
    f.revive->SetInfo(UIPopup_Revive::kVideoOffer, offer.Callback());
    // At 60 frames a second this stops 10 frames short of three seconds; the 20 frames further
    // down cross the limit.
    f.Frames(60 * 3 - 10);
    EXPECT_TRUE(offer.answers.empty());
    EXPECT_GT(f.revive->gaugeFill(), 0.0f);
    f.Frames(20);
    EXPECT_EQ(offer.answers, std::vector<int>{0});
    EXPECT_FALSE(f.revive->gameObject().activeSelf());
    f.Frames(60 * 5);
    EXPECT_EQ(offer.answers.size(), 1u);
}

TEST(UIPopupRevive, OfflineVideoShowsTheNoticeAndTheGaugeKeepsDraining) {
    MatchFixture f;
    Offer offer;
    f.network->reachable = false;
    f.revive->gameObject().SetActive(true);
    f.revive->SetInfo(UIPopup_Revive::kVideoOffer, offer.Callback());
    f.Frames(60);
    f.revive->OnRevive();
    EXPECT_EQ(f.shell->notices, std::vector<int>{UIPopup_Revive::kNoNetworkWord});
    EXPECT_TRUE(f.ads->requests.empty());
    EXPECT_TRUE(f.revive->countdownRunning());
    // 60 + 125 = 185 frames, just past the limit of 180, so the notice cannot have paused the
    // gauge.
    f.Frames(60 * 2 + 5);
    EXPECT_EQ(offer.answers, std::vector<int>{0});
}

TEST(UIPopupRevive, TwoTapsWithinASecondSendOneRequestAndAFailedVideoResumesTheGauge) {
    MatchFixture f;
    Offer offer;
    f.ads->holdAnswer = true;
    f.revive->gameObject().SetActive(true);
    f.revive->SetInfo(UIPopup_Revive::kVideoOffer, offer.Callback());
    f.Frames(60);
    f.revive->OnRevive();
    f.Frames(10);
    f.revive->OnRevive();
    EXPECT_EQ(f.ads->requests.size(), 1u);
    const float held = f.revive->gaugeFill();
    f.Frames(60 * 5);  // the gauge stands while the video plays
    EXPECT_FLOAT_EQ(f.revive->gaugeFill(), held);
    EXPECT_TRUE(offer.answers.empty());
    f.ads->pending(0);  // skipped
    // 70 frames ran before the video was held, so 100 more make 170, still short of 180. The next
    // 40 pass it.
    f.Frames(60 * 2 - 20);
    EXPECT_TRUE(offer.answers.empty());
    f.Frames(40);
    EXPECT_EQ(offer.answers, std::vector<int>{0});
}

TEST(UIPopupRevive, VideoPlacementFollowsTheMode) {
    EXPECT_EQ(UIPopup_Revive::PlacementFor(GameMode::Mode_WorldTour), AdsType::gameReviveWorldTour);
    EXPECT_EQ(UIPopup_Revive::PlacementFor(GameMode::Mode_TagMatch), AdsType::gameReviveTag);
    EXPECT_EQ(UIPopup_Revive::PlacementFor(GameMode::Mode_BattleNew), AdsType::gameReviveBattle);
    EXPECT_EQ(UIPopup_Revive::PlacementFor(GameMode::Mode_Battle), AdsType::gameReviveBattle);
}
