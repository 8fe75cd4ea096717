#pragma once
// The revive offer of the in-battle display: one button and a gauge that drains in 3 s of game
// time. The first offer of a match asks for a rewarded video, the second for gems. Exactly one
// answer goes back per offer: 1 after a watched or paid revive, 0 when the gauge runs out. The
// reward video, the network check and the screen shell are BattlePorts ports.
#include <functional>
#include <string>

#include "data/types/AdsType.h"
#include "data/types/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"

class TweenCurve;
namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIPopup_Revive : public eng::Component {
public:
    static constexpr int kVideoOffer = 0;
    static constexpr int kGemOffer = 1;
    static constexpr float kSeconds = 3.0f;
    static constexpr int kNoNetworkWord = 430;
    static constexpr int kTooFewGemsWord = 10088;

    void SetInfo(int type, std::function<void(int)> callback);
    void OnRevive();
    void ClosePopup();

    // The placement a video offer names in this mode.
    static AdsType PlacementFor(GameMode mode);

    bool countdownRunning() const { return reviveGaugeActive; }
    float gaugeFill() const;
    int offerType() const { return selectType; }

    // {"buttomAds": "path", "buttomGem": "path", "price": "path", "gauge": "path"} (children)
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    eng::Task Countdown();
    eng::Task ClearAdsFlag();
    void RequestVideo();
    void PayGems();
    void OnVideoAnswer(int result);
    void Answer(int result);
    void RestartTween();
    eng::GameObject* Child(const std::string& path) const;

    std::string adsPath_ = "ButtonAds", gemPath_ = "ButtonGem", pricePath_ = "ButtonGem/Price", gaugePath_ = "Gauge";
    eng::WeakRef<eng::GameObject> buttomAds, buttomGem;
    eng::WeakRef<eng::Text> price;
    eng::WeakRef<eng::Image> gauge;
    eng::WeakRef<TweenCurve> gaugeTween_;
    int selectType = kVideoOffer;
    std::function<void(int)> actionReviveResult;
    bool reviveGaugeActive = false;
    bool openShopPopup = false;
    bool showAdsFlag = false;
    float waited_ = 0;
    unsigned offerSerial_ = 0;  // a video answer for an earlier offer is void
    eng::Coroutine countdown_;
};
