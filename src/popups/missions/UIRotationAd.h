#pragma once
// The countdown reward of the lobby's main page: the next reward of a fixed rotation with its
// wait; once the wait is over, a reward video pays it and the rotation moves on to the next row,
// whose wait starts at the claim. The start of the wait is saved, so it also runs while the game
// is closed.
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "popups/VideoRequest.h"

class UIRotationAd : public eng::Component {
public:
    static constexpr int kNoNetworkWord = 430;
    static constexpr const char* kEventLabel = "countdown";

    void SetInfo();
    void OnGetItem();
    void GetReward();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindWidgets();
    eng::Task StartWait(float waitTime);
    void ShowClaim(bool claim);
    void Event(const char* name);

    eng::WidgetRef<eng::GameObject> Goods{"Goods"};
    eng::WidgetRef<eng::GameObject> ButtonClaim{"ButtonClaim"};
    eng::WidgetRef<eng::GameObject> Disable{"Disable"};
    eng::WidgetRef<eng::Text> Amount{"Amount"};
    eng::WidgetRef<eng::Text> RemainTime{"Disable/RemainTime"};
    float waitTimesecond = 0;
    eng::GameObject* createGoods = nullptr;
    VideoRequest video_;
    eng::Coroutine timer;
    bool bound_ = false;
    bool complete_ = false;  // every widget it shows is there
};
