/*
 * Shows a rewarded video and reports the outcome to the caller as 1 for watched and 0 for anything
 * else. ShowRewardedAd stores the callback and starts the video, and HandleShowResult takes the
 * callback out again and calls it. With the network unreachable no video starts and the callback
 * gets 0 before ShowRewardedAd returns.
 */
#include "platform/VideoAds.h"

#include "core/Settings.h"
#include "engine/host/RewardedVideo.h"
#include "engine/host/Network.h"
#include "engine/util/Log.h"

std::string VideoAds::PlacementName(AdsType placement) {
    switch (placement) {
        case AdsType::shopChest: return "ShopChest";
        case AdsType::shopCard: return "ShopCard";
        case AdsType::gameEndReward: return "GameEnd";
        case AdsType::rotateReward: return "RotateReward";
        case AdsType::gameEndSkip: return "GamdEnd_Skip";
        case AdsType::gameReviveWorldTour: return "GameRevive";
        case AdsType::gameReviveBattle: return "GameRevive_battle";
        case AdsType::gameReviveTag: return "GameRevive_tag";
    }
    // Reached only by a value outside the listed placements, such as a number cast to the enum.
    return {};
}

void VideoAds::OnCreate() {
    SceneSingleton::OnCreate();
    // Only a root object is kept across loads by itself; one with a parent shares its parent's
    // fate.
    if (!gameObject().parent()) world().KeepAcrossLoads(&gameObject());
}

void VideoAds::InitAds() {
    // The game's identifier on the network is a setting; the desktop's network needs none.
    (void)SettingText("ads/videoAdsGameId");
    initialised_ = true;
}

bool VideoAds::CheckReady(AdsType placementId) const {
    (void)PlacementName(placementId);  // every placement, known or not, shares the desktop's videos
    return eng::Network::IsReachable();
}

void VideoAds::ShowRewardedAd(AdsType placementId, std::function<void(int)> result) {
    showAdsEnd = std::move(result);
    if (!CheckReady(placementId)) {
        if (auto end = std::exchange(showAdsEnd, nullptr)) end(0);
        return;
    }
    // The video can outlast this component, so the answer holds a weak reference and is dropped
    // once the component is gone.
    eng::WeakRef<VideoAds> self(this);
    eng::RewardedVideo::Show(world(), [self](eng::VideoAnswer answer) {
        if (VideoAds* v = self.get()) v->HandleShowResult(answer);
    });
}

void VideoAds::HandleShowResult(eng::VideoAnswer result) {
    // Emptied before the callback runs, so a callback that asks for another video does not have
    // its new request wiped afterwards.
    auto end = std::exchange(showAdsEnd, nullptr);
    switch (result) {
        case eng::VideoAnswer::Failed:
            eng::Log::Error("The ad failed to be shown.");
            if (end) end(0);
            break;
        case eng::VideoAnswer::Skipped:
            eng::Log::Info("The ad was skipped before reaching the end.");
            if (end) end(0);
            break;
        case eng::VideoAnswer::Watched:
            eng::Log::Info("The ad was successfully shown.");
            if (end) end(1);
            break;
    }
}
