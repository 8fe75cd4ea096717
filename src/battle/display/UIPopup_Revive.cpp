/*
 * Runs one timed revive offer, from SetInfo to a single call of its callback. SetInfo stores the
 * callback and starts Countdown, which adds up waited_ while reviveGaugeActive is set. A press
 * reaches OnRevive, which takes the gem or the video path. Success and a drained gauge both end in
 * ClosePopup followed by Answer, while a failed try leaves the offer open. offerSerial_ rises when
 * an offer starts and when it is answered, so a late video result can be told from a current one.
 */
#include "battle/display/UIPopup_Revive.h"

#include <nlohmann/json.hpp>

#include "battle/match/GamePlayManager.h"
#include "battle/ports/BattlePorts.h"
#include "ports/INetworkReachability.h"
#include "battle/ports/IReviveShell.h"
#include "ports/IRewardVideo.h"
#include "core/TimeManager.h"
#include "core/TweenCurve.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kTick = 0.016666f;
}  // namespace

void UIPopup_Revive::Load(const nlohmann::json& values) {
    adsPath_ = values.value("buttomAds", adsPath_);
    gemPath_ = values.value("buttomGem", gemPath_);
    pricePath_ = values.value("price", pricePath_);
    gaugePath_ = values.value("gauge", gaugePath_);
}

void UIPopup_Revive::Awake() {
    buttomAds = Child(adsPath_);
    buttomGem = Child(gemPath_);
    if (eng::GameObject* p = Child(pricePath_)) price = p->GetComponent<eng::Text>();
    if (eng::GameObject* g = Child(gaugePath_)) {
        gauge = g->GetComponent<eng::Image>();
        gaugeTween_ = g->GetComponent<TweenCurve>();
    }
    BindMessage("OnRevive", [this] { OnRevive(); });
}

void UIPopup_Revive::SetInfo(int type, std::function<void(int)> callback) {
    // Requests made for the previous offer captured the old number and stop matching from here on.
    ++offerSerial_;
    selectType = type;
    actionReviveResult = std::move(callback);
    reviveGaugeActive = true;
    openShopPopup = false;
    showAdsFlag = false;
    const bool gems = type == kGemOffer;
    if (gems) {
        if (IReviveShell* shell = BattlePorts::ReviveShell()) shell->ShowGoldGem(true);
        if (eng::Text* t = price.get()) t->SetText(std::to_string(GameConfig::instance()->GetReviveNeedGem()));
    }
    if (buttomGem) buttomGem->SetActive(gems);
    if (buttomAds) buttomAds->SetActive(!gems);
    // The old loop has to end first: two loops would both add to waited_ and drain the gauge at
    // double speed.
    countdown_.Stop();
    countdown_ = StartCoroutine(Countdown());
}

eng::Task UIPopup_Revive::Countdown() {
    TimeManager* clock = TimeManager::instance();
    waited_ = 0;
    if (eng::Image* g = gauge.get()) g->SetFillAmount(1);
    // Derived from kSeconds, so the tween follows a change of the duration: 3 seconds give a speed
    // of about 0.333.
    if (TweenCurve* t = gaugeTween_.get()) t->curveSpeed = 1.0f / kSeconds;
    RestartTween();
    double last = clock->GetScaledGameTime();
    while (true) {
        co_await eng::Wait(kTick);
        const double now = clock->GetScaledGameTime();
        // PayGems raises this flag and the next step consumes it. The time of that step is not
        // counted, as this branch replaces the one that adds it.
        if (openShopPopup) {
            // The too-few-gems notice stopped it: the gauge starts again from full.
            openShopPopup = false;
            waited_ = 0;
            reviveGaugeActive = true;
            RestartTween();
        } else if (reviveGaugeActive) {
            waited_ += now - last;
        }
        // Moves on even while the gauge is held; otherwise a ten-second video would count as ten
        // seconds of waiting once the gauge resumes.
        last = now;
        // With 1.5 s waited the fill is (3 - 1.5) / 3 = 0.5.
        if (eng::Image* g = gauge.get()) g->SetFillAmount((kSeconds - waited_) / kSeconds);
        if (waited_ >= kSeconds) {
            ClosePopup();
            Answer(0);
            co_return;
        }
    }
}

float UIPopup_Revive::gaugeFill() const { return gauge ? gauge->fillAmount() : (kSeconds - waited_) / kSeconds; }

void UIPopup_Revive::RestartTween() {
    if (TweenCurve* t = gaugeTween_.get()) {
        t->Stop(false);
        t->Play(true);
    }
}

void UIPopup_Revive::OnRevive() {
    if (!actionReviveResult) return;  // no offer open
    if (selectType == kVideoOffer) RequestVideo();
    else PayGems();
}

void UIPopup_Revive::PayGems() {
    const int cost = GameConfig::instance()->GetReviveNeedGem();
    UserDataManager* data = UserDataManager::instance();
    IReviveShell* shell = BattlePorts::ReviveShell();
    // UseGem is reached only when the balance covers the cost, and its own refusal ends in the
    // same notice.
    if (data->GetGem() < cost || !data->UseGem(cost)) {
        reviveGaugeActive = false;
        openShopPopup = true;
        if (shell) shell->OpenNotice(kTooFewGemsWord);
        return;
    }
    if (shell) shell->RefreshGem(-cost);
    ClosePopup();
    Answer(1);
}

void UIPopup_Revive::RequestVideo() {
    INetworkReachability* network = BattlePorts::Network();
    // Leaves before reviveGaugeActive is touched, so unlike the gem notice this one neither holds
    // nor refills the gauge.
    if (!network || !network->IsReachable()) {
        if (IReviveShell* shell = BattlePorts::ReviveShell()) shell->OpenNotice(kNoNetworkWord);
        return;
    }
    if (showAdsFlag) return;  // a second tap within a second
    showAdsFlag = true;
    StartCoroutine(ClearAdsFlag());
    reviveGaugeActive = false;
    IRewardVideo* ads = BattlePorts::RewardVideo();
    // Without a video port the request counts as failed, which clears the tap flag and lets the
    // gauge go on.
    if (!ads) {
        OnVideoAnswer(0);
        return;
    }
    const GameMode mode = GamePlayManager::IsInstance() ? GamePlayManager::instance()->gameMode() : GameMode::Mode_Battle;
    // The result may arrive after the popup is gone or another offer has begun, so the callback
    // holds a weak reference and the serial instead of relying on this.
    eng::WeakRef<UIPopup_Revive> self(this);
    const unsigned serial = offerSerial_;
    ads->ShowRewardVideo(PlacementFor(mode), [self, serial](int result) {
        if (UIPopup_Revive* p = self.get(); p && p->offerSerial_ == serial) p->OnVideoAnswer(result);
    });
}

eng::Task UIPopup_Revive::ClearAdsFlag() {
    co_await eng::Wait(1.0f);
    showAdsFlag = false;
}

// Only a result of 1 grants the revive. Any other value keeps the offer open, so the player can
// try again in the time that is left.
void UIPopup_Revive::OnVideoAnswer(int result) {
    showAdsFlag = false;
    if (!actionReviveResult) return;
    if (result == 1) {
        ClosePopup();
        Answer(1);
    } else {
        reviveGaugeActive = true;  // goes on from where it stood
    }
}

// The callback is moved out and the member cleared before the call, so a callback that opens a new
// offer through SetInfo does not have its fresh callback wiped afterwards.
void UIPopup_Revive::Answer(int result) {
    // Exactly one answer per offer.
    auto answer = std::move(actionReviveResult);
    actionReviveResult = nullptr;
    ++offerSerial_;
    if (answer) answer(result);
}

// Callers run this before Answer, because it reads selectType and hides the object; a callback
// that starts another offer could have changed both by then.
void UIPopup_Revive::ClosePopup() {
    if (selectType == kGemOffer)
        if (IReviveShell* shell = BattlePorts::ReviveShell()) shell->ShowGoldGem(false);
    gameObject().SetActive(false);
}

AdsType UIPopup_Revive::PlacementFor(GameMode mode) {
    if (mode == GameMode::Mode_WorldTour) return AdsType::gameReviveWorldTour;
    if (mode == GameMode::Mode_TagMatch) return AdsType::gameReviveTag;
    return AdsType::gameReviveBattle;
}

eng::GameObject* UIPopup_Revive::Child(const std::string& path) const {
    return path.empty() ? nullptr : gameObject().FindChild(path);
}
