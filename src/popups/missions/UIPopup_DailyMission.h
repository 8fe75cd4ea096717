#pragma once
// The daily missions: three step missions of the day, each claimed once its count is reached,
// and the day's bonus, paid once all three are claimed. One countdown to the next local midnight
// is shared by the claimed rows; when it runs out after the bonus was taken, the new day's set is
// shown.
#include <functional>
#include <string>

#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "flow/shell/UIPopup.h"

class UIMissionInfo;

class UIPopup_DailyMission : public UIPopup {
public:
    using Action = std::function<void()>;

    // Fills the popup (rolling the day's missions when the saved day is another); `close` runs
    // once when the popup leaves the stack.
    void SetInfo(Action close);
    void ClosePopup() override;
    void OnClaim();
    void CheckAllComplete();
    // Starts the shared countdown, or writes its current text into `remainTime` when it runs.
    void StartWait(eng::Text* remainTime);

    // "hh:mm:ss", each part truncated.
    static std::string TimeText(float seconds);
    bool completeAllStep() const { return completeAllStep_; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void BindWidgets();
    eng::Task Countdown(float seconds);
    void SendWaitTimer(const std::string& text);

    UIMissionInfo* Mission[3] = {nullptr, nullptr, nullptr};
    eng::WidgetRef<eng::GameObject> Goods{"Bonus/Goods"};
    eng::WidgetRef<eng::GameObject> ButtonClaim{"Bonus/ButtonClaim"};
    eng::WidgetRef<eng::GameObject> Progress{"Bonus/Progress"};
    eng::WidgetRef<eng::Text> ProgressText{"Bonus/Progress/ProgressText"};
    eng::WidgetRef<eng::Image> ProgressGuage{"Bonus/Progress/ProgressGuage"};
    eng::WidgetRef<eng::Text> BonusAmount{"Bonus/Amount"};
    bool completeAllStep_ = false;
    bool startTimer = false;
    float waitTimesecond = 0;
    Action closeCallback;
    eng::Coroutine timer_;
    bool refillDue_ = false;
    bool bound_ = false;
};
