#pragma once
// The advertising front. A rewarded video is asked of the host application; the host answers
// later with the named call "GetAdComplete" on this object, and the answer goes to the caller
// once (a host code of 0 reaches it as 1, the value callers count as a watched video). A
// request with no answer ends as failed (-1) after kAnswerBoundSeconds, and a request replaced
// by a newer one ends as failed at once, so every caller hears exactly once.
#include <functional>
#include <string>
#include <vector>

#include "ports/IRewardVideo.h"
#include "core/SceneSingleton.h"
#include "data/types/AdsType.h"

class AdManager : public SceneSingleton<AdManager>, public IRewardVideo {
public:
    // What a caller hears when no video result came.
    static constexpr int kFailed = -1;
    static constexpr double kAnswerBoundSeconds = 90.0;

    using ShowAdsFunc = std::function<void(AdsType, std::function<void(int ready, int reward)>)>;
    using ShowAdsFunc2 = std::function<void(std::function<void(int)>)>;

    void OnCreate() override;

    void ShowRewardVideo(AdsType adsType, std::function<void(int)> showResult) override;
    void GetAdComplete(const std::string& code);
    // The end-of-match interstitial: nothing is shown; answers 0 at once.
    void ShowInterstitial(std::function<void(int)> showResult);
    using SceneSingleton::Init;
    void Init(const std::string& countryCode);

    // The waterfall of network steps (nothing in the game starts it).
    void RunShowAds(AdsType adsType, ShowAdsFunc showAds, int index, std::function<void(int)> showResult);
    void ShowInterstitial(ShowAdsFunc2 showAds, int index, std::function<void(int)> showResult);
    void ShowRewardVideoGoogle(AdsType adsType, std::function<void(int, int)> result);
    void ShowRewardVideoVideoAds(AdsType adsType, std::function<void(int, int)> result);
    void ShowInterstitialGoogle(std::function<void(int)> showResult);
    void ShowInterstitialVideoAds(std::function<void(int)> showResult);
    eng::Task ShowVideoEnd(std::function<void(int, int)> result);

    bool HasPendingVideo() const { return static_cast<bool>(AdBackResult); }

    std::vector<ShowAdsFunc> showRewardAdsTypePrioty;
    std::vector<ShowAdsFunc2> showInterstitialAdsTypePrioty;
    bool showAdsFlag = false;
    int googleAdsRequestCount = 0;
    bool isChina = false;

private:
    eng::Task AnswerBound(int request);
    void ShowLoading(bool show);

    std::function<void(int)> AdBackResult;
    int request_ = 0;
    eng::Coroutine bound_;
};
