#pragma once
// The rewarded-video advertising network, by placement name. On the desktop its videos are the
// desktop's rewarded-video stand-in; a video is ready whenever the network can be reached.
#include <functional>
#include <string>

#include "core/SceneSingleton.h"
#include "data/types/AdsType.h"
#include "engine/host/ScriptedAnswers.h"

class VideoAds : public SceneSingleton<VideoAds> {
public:
    // The placement name of a video on the network; empty for an unknown value.
    static std::string PlacementName(AdsType placement);

    void OnCreate() override;
    void InitAds();
    bool CheckReady(AdsType placementId) const;
    void ShowRewardedAd(AdsType placementId, std::function<void(int)> result);
    void HandleShowResult(eng::VideoAnswer result);

    bool initialised() const { return initialised_; }

private:
    std::function<void(int)> showAdsEnd;
    bool initialised_ = false;
};
