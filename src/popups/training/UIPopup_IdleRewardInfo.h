#pragma once
// The harvest of one training room: the gold and gems its store holds, and what a reward video
// makes of them (the configured multipliers). The popup pays nothing itself: it tells the room
// (GetTrainingReward {slot, 0 plain or 1 doubled}), which credits the saved data and empties the
// store in one save. An unwatched video pays nothing and leaves the popup open for another try.
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "flow/shell/UIPopup.h"
#include "popups/EconomyLinks.h"
#include "popups/VideoRequest.h"

class UIPopup_IdleRewardInfo : public UIPopup {
public:
    static constexpr int kNoNetworkWord = 430;
    static constexpr const char* kEventLabel = "train";

    void Open(int slot, int gold, int gem);
    void OnGetReward();
    void OnGetRewardDouble();
    void SetPorts(const EconomyPorts& ports) { links_.Set(ports); }

    int slotNo() const { return slotNo_; }
    bool showAdsFlag() const { return video_.busy(); }

    void OnClosed() override;
    void Awake() override;
    void OnDisable() override;

private:
    void BindWidgets();
    void OnVideoAnswer(int result);
    void Send(int isDouble);

    eng::WidgetRef<eng::Text> GoldAmount{"Plain/Gold/Amount"};
    eng::WidgetRef<eng::Text> GemAmount{"Plain/Gem/Amount"};
    eng::WidgetRef<eng::Text> GoldAmountDouble{"Double/Gold/Amount"};
    eng::WidgetRef<eng::Text> GemAmountDouble{"Double/Gem/Amount"};
    EconomyLinks links_{"UIPopup_IdleRewardInfo"};
    VideoRequest video_;  // the request under way (showAdsFlag)
    int slotNo_ = -1;
    int pending_ = -1;  // the claim told to the room once the popup is closed (0 plain, 1 doubled)
    bool paid_ = false;  // this opening has told the room once already
    bool bound_ = false;
};
