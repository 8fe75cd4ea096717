#pragma once
// One step mission of the daily-mission popup: its text, reward and progress while open, the
// claim button once the count is reached, and the shared next-day countdown once claimed.
#include "engine/ui/WidgetRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIPopup.h"

class UIPopup_DailyMission;

class UIMissionInfo : public eng::Component {
public:
    // Fills the row from the day's mission `index` (0-2); a mission the table lacks hides the
    // row, so it is neither shown nor paid.
    void SetInfo(UIPopup_DailyMission& parent, int index);
    void OnClaim();
    // Writes the countdown text, only into a claimed row.
    void SetWaitTimer(const std::string& text);
    int missionIndex() const { return missionIndex_; }
    int missionNo() const { return missionNo_; }

    void Awake() override;

private:
    void BindWidgets();

    eng::WidgetRef<eng::GameObject> Enable{"Enable"};
    eng::WidgetRef<eng::GameObject> ButtonClaim{"Enable/ButtonClaim"};
    eng::WidgetRef<eng::GameObject> Progress{"Enable/Progress"};
    eng::WidgetRef<eng::Text> Desc{"Enable/Desc"};
    eng::WidgetRef<eng::Image> RewardType{"Enable/RewardType"};
    eng::WidgetRef<eng::Text> RewardAmount{"Enable/RewardAmount"};
    eng::WidgetRef<eng::Text> ProgressText{"Enable/Progress/ProgressText"};
    eng::WidgetRef<eng::Image> ProgressGuage{"Enable/Progress/ProgressGuage"};
    eng::WidgetRef<eng::GameObject> Disable{"Disable"};
    eng::WidgetRef<eng::Text> WaitTime{"Disable/WaitTime"};
    UIPopup_DailyMission* parent_ = nullptr;
    int missionIndex_ = 0;
    int missionNo_ = 0;
    bool bound_ = false;
};
