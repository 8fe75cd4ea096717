/*
 * Runs rewarded videos by two separate routes. In the first, ShowRewardVideo stores one callback
 * and asks the host, and the request ends through GetAdComplete, the time limit, a refusal or a
 * newer request. Whoever ends it takes the callback out of AdBackResult before calling it, which
 * keeps the answer to one. In the second, Init fills two lists of network steps, and RunShowAds
 * and the longer ShowInterstitial walk them until a step delivers or the list ends.
 */
#include "platform/AdManager.h"

#include <cctype>
#include <charconv>
#include <utility>
#include <variant>

#include "engine/host/Analytics.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"
#include "flow/shell/UIPopupManager.h"
#include "platform/U8SDKInterface.h"
#include "platform/VideoAds.h"

namespace {

// A decimal integer with white space around it.
std::optional<int> ReadCode(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped here: " +7 " gives
    // 7 and "-1" gives -1.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be the number: "5x", an empty text and a value too large for int all
    // give no result.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

void AdManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (!gameObject().parent()) world().KeepAcrossLoads(&gameObject());
    BindMessage("GetAdComplete", [this](const eng::MessageArg& a) {
        // A call without a text argument becomes an empty string, which ReadCode refuses, so the
        // pending request stays open.
        const auto* text = std::get_if<std::string>(&a);
        GetAdComplete(text ? *text : std::string());
    });
}

void AdManager::ShowRewardVideo(AdsType /*adsType*/, std::function<void(int)> showResult) {
    // One pending request: the one it replaces hears failed now instead of never.
    if (auto earlier = std::exchange(AdBackResult, nullptr)) earlier(kFailed);
    bound_.Stop();
    // The number marks this request. The host call below may answer at once, and that answer's
    // callback may start a newer request before the call returns.
    const int request = ++request_;
    AdBackResult = std::move(showResult);
    if (!U8SDKInterface::Instance().ShowIncentivizeAds()) {
        // If a newer request has taken over meanwhile, AdBackResult belongs to it and must not be
        // failed here.
        if (request_ == request)
            if (auto cb = std::exchange(AdBackResult, nullptr)) cb(kFailed);
        return;
    }
    // An answer given inside the host call has already emptied AdBackResult, so no time limit is
    // started for it.
    if (request_ == request && AdBackResult) bound_ = StartCoroutine(AnswerBound(request));
}

eng::Task AdManager::AnswerBound(int request) {
    co_await eng::WaitRealtime(static_cast<float>(kAnswerBoundSeconds));
    // The time limit of a replaced or already answered request ends without effect.
    if (request != request_ || !AdBackResult) co_return;
    eng::Log::Warning("AdManager: the host gave no rewarded-video result in time");
    if (auto cb = std::exchange(AdBackResult, nullptr)) cb(kFailed);
}

void AdManager::GetAdComplete(const std::string& code) {
    const auto n = ReadCode(code);
    // The request stays pending after an unreadable result: a readable one can still follow, and
    // the time limit keeps running.
    if (!n) {
        eng::Log::Warning("AdManager: the host's video result is not a number");
        return;
    }
    // One answer per request: a second result without a new request grants nothing.
    auto cb = std::exchange(AdBackResult, nullptr);
    if (!cb) return;
    // The callback runs last, with the member emptied and the timer stopped, so it can ask for the
    // next video without that new request being disturbed.
    bound_.Stop();
    cb(*n == 0 ? 1 : *n);
}

void AdManager::ShowInterstitial(std::function<void(int)> showResult) {
    if (showResult) showResult(0);
}

void AdManager::Init(const std::string& countryCode) {
    googleAdsRequestCount = eng::Prefs::Current().GetInt("googleAdsRequestCount", 0);
    std::string upper = countryCode;
    // Upper-casing makes "cn" and "CN" choose the same branch.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto reward = [this](AdsType t, std::function<void(int, int)> r) { ShowRewardVideoVideoAds(t, std::move(r)); };
    auto interstitial = [this](std::function<void(int)> r) { ShowInterstitialVideoAds(std::move(r)); };
    // CN uses the video-ad network whatever the count. Elsewhere a stored count up to 10 gives the
    // Google steps, and 11 or more gives the video-ad network. Each branch appends one step to
    // each list.
    if (upper == "CN") {
        eng::Log::Info("AdManager: only the video-ad network is used");
        VideoAds::instance()->InitAds();
        showRewardAdsTypePrioty.push_back(reward);
        showInterstitialAdsTypePrioty.push_back(interstitial);
        eng::Analytics::Send("Count_AdsChina");
        isChina = true;
    } else if (googleAdsRequestCount <= 10) {
        showRewardAdsTypePrioty.push_back(
            [this](AdsType t, std::function<void(int, int)> r) { ShowRewardVideoGoogle(t, std::move(r)); });
        showInterstitialAdsTypePrioty.push_back([this](std::function<void(int)> r) { ShowInterstitialGoogle(std::move(r)); });
    } else {
        eng::Log::Info("AdManager: only the video-ad network is used");
        VideoAds::instance()->InitAds();
        showRewardAdsTypePrioty.push_back(reward);
        showInterstitialAdsTypePrioty.push_back(interstitial);
        eng::Analytics::Send("Count_AdsVideoAds");
    }
    eng::Log::Info("AdManager Init " + std::to_string(showRewardAdsTypePrioty.size()));
}

// The index must be the position of showAds in the list, since the walk goes on from index + 1.
// With two steps and a start at 0, a first step that is not ready leads to step 1. If that is not
// ready either, next is 2, the list's size, and the caller hears 0.
void AdManager::RunShowAds(AdsType adsType, ShowAdsFunc showAds, int index, std::function<void(int)> showResult) {
    if (!showAds) return;
    showAds(adsType, [this, adsType, index, showResult](int ready, int reward) {
        // Ready ends the walk even with reward 0: a video that was shown without earning anything
        // is not followed by another network.
        if (ready == 1) {
            if (showResult) showResult(reward);
            return;
        }
        const int next = index + 1;
        if (next < static_cast<int>(showRewardAdsTypePrioty.size()))
            RunShowAds(adsType, showRewardAdsTypePrioty[next], next, showResult);
        else if (showResult)
            showResult(0);
    });
}

void AdManager::ShowInterstitial(ShowAdsFunc2 showAds, int index, std::function<void(int)> showResult) {
    if (!showAds) return;
    showAds([this, index, showResult](int answer) {
        // An interstitial step has one number instead of two: 0 passes on to the next step,
        // anything else goes to the caller as it is.
        if (answer != 0) {
            if (showResult) showResult(answer);
            return;
        }
        const int next = index + 1;
        if (next < static_cast<int>(showInterstitialAdsTypePrioty.size()))
            ShowInterstitial(showInterstitialAdsTypePrioty[next], next, showResult);
        else if (showResult)
            showResult(0);
    });
}

void AdManager::ShowLoading(bool show) {
    if (auto* popups = world().FindObjectOfType<UIPopupManager>(true)) popups->ShowLoadingUI(show);
}

void AdManager::ShowRewardVideoGoogle(AdsType /*adsType*/, std::function<void(int, int)> /*result*/) {
    // The second network is not on the desktop: its step shows the loading indicator only.
    ShowLoading(true);
}

void AdManager::ShowInterstitialGoogle(std::function<void(int)> /*showResult*/) {}

// The result pair steers RunShowAds: (0, 0) means not ready, so the next step is tried, (1, 0) a
// video without reward, and (1, 1) a reward, sent through ShowVideoEnd.
void AdManager::ShowRewardVideoVideoAds(AdsType adsType, std::function<void(int, int)> result) {
    VideoAds* ads = VideoAds::instance();
    eng::Log::Info(fmt::format("ShowRewardVideoVideoAds {}", ads->CheckReady(adsType) ? "True" : "False"));
    if (isChina) eng::Analytics::Send("Count_ShowRewardVideoVideoAds");
    if (!ads->CheckReady(adsType)) {
        if (isChina) eng::Analytics::Send("Error_ShowRewardVideoVideoAdsReadyFail");
        if (result) result(0, 0);
        return;
    }
    ShowLoading(true);
    // The answer comes through a callback that may outlive this object. The weak reference then
    // gives null and the answer is dropped.
    eng::WeakRef<AdManager> self(this);
    ads->ShowRewardedAd(adsType, [self, result](int answer) {
        AdManager* me = self.get();
        if (!me) return;
        me->ShowLoading(false);
        if (answer == 1) me->StartCoroutine(me->ShowVideoEnd(result));
        else if (result) result(1, 0);
    });
}

void AdManager::ShowInterstitialVideoAds(std::function<void(int)> showResult) {
    VideoAds* ads = VideoAds::instance();
    if (!ads->CheckReady(AdsType::gameEndSkip)) {
        if (showResult) showResult(0);
        return;
    }
    // The video's own answer is ignored: once it has come back, the interstitial counts as shown.
    ads->ShowRewardedAd(AdsType::gameEndSkip, [showResult](int) {
        if (showResult) showResult(1);
    });
}

eng::Task AdManager::ShowVideoEnd(std::function<void(int, int)> result) {
    // The loading indicator is already hidden when this starts, and the reward follows 0.3 seconds
    // later.
    co_await eng::Wait(0.3f);
    if (result) result(1, 1);
}
