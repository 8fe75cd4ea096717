/*
 * Runs the daily-mission popup. SetInfo brings the saved missions up to date, fills the three rows
 * and shows the bonus; the rows call back into StartWait for the shared countdown and, after a
 * claim, into CheckAllComplete, which opens the bonus to OnClaim. Countdown sends its text to the
 * rows and at its end may set refillDue_, which Update turns into a new SetInfo. Wherever timer_
 * is stopped, startTimer must be cleared too, or StartWait would take the countdown as still
 * running.
 */
#include "popups/missions/UIPopup_DailyMission.h"

#include <cstdio>
#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "popups/missions/MissionRewards.h"
#include "popups/missions/UIMissionInfo.h"

void UIPopup_DailyMission::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    for (int i = 0; i < 3; ++i)
        Mission[i] = eng::BindWidget<UIMissionInfo>(gameObject(), "Mission0" + std::to_string(i + 1));
    eng::BindWidgets(gameObject(), Goods, ButtonClaim, Progress, ProgressText, ProgressGuage, BonusAmount);
}

void UIPopup_DailyMission::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnClaimBonus", [this] { OnClaim(); });
}

std::string UIPopup_DailyMission::TimeText(float seconds) {
    // Fractions are dropped and negative values become zero: 3725.9 gives 3725 and so "01:02:05".
    const int t = seconds > 0 ? static_cast<int>(seconds) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60);
    return buf;
}

void UIPopup_DailyMission::SetInfo(Action close) {
    BindWidgets();
    closeCallback = std::move(close);
    // The missions pay gold and gems: those two stay in sight, and no currency button opens
    // another popup over this one.
    if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) {
        gold->Show(false, true, true);
        gold->SetEnable(false);
    }
    UserDataManager* data = UserDataManager::instance();
    // Has to come before the rows are filled, because they read the mission list this call may
    // replace.
    data->CheckNewDailyMission();
    timer_.Stop();
    // Cleared before the rows are filled: a claimed row calls StartWait from its SetInfo, and the
    // first to do so must start a new countdown.
    startTimer = false;
    for (int i = 0; i < 3; ++i)
        if (Mission[i]) Mission[i]->SetInfo(*this, i);

    const UserDailyMissionInfo& info = data->GetDailyMissionInfo();
    const TableDailyMissionInfo* bonus = TableManager::instance()->GetCompleteMissionInfo(info.completeMissionNo);
    // A bonus the table lacks is neither shown nor paid.
    Goods->SetActive(bonus != nullptr);
    BonusAmount->gameObject().SetActive(bonus != nullptr);
    if (bonus) {
        UIGoodsList::instance()->SetGoodsItem(Goods, bonus->Goods);
        BonusAmount->SetText("x" + std::to_string(bonus->Amount));
    }
    // Sets the bonus button and bar from the claimed count; the branches below then override it,
    // so they must stay after this call.
    CheckAllComplete();
    if (!bonus) {
        ButtonClaim->SetActive(false);
        Progress->SetActive(false);
    } else if (info.completeMissionState == 1) {
        ButtonClaim->SetActive(false);
        Progress->SetActive(true);
        // With the bonus taken the three missions still count as claimed, which would read "3/3";
        // the bar is put back to empty, as OnClaim does.
        ProgressText->SetText("0/3");
        ProgressGuage->SetFillAmount(0);
    }
}

void UIPopup_DailyMission::CheckAllComplete() {
    const UserDailyMissionInfo& info = UserDataManager::instance()->GetDailyMissionInfo();
    int k = 0;
    for (const UserMissionRecord& m : info.missionInfo)
        if (m.State == 1) ++k;
    // Keeps a longer saved list from showing more than "3/3".
    if (k > 3) k = 3;
    completeAllStep_ = k == 3 && info.completeMissionState != 1;
    ProgressText->SetText(std::to_string(k) + "/3");
    ProgressGuage->SetFillAmount(static_cast<float>(k) / 3);
    const bool shown = TableManager::instance()->GetCompleteMissionInfo(info.completeMissionNo) != nullptr;
    ButtonClaim->SetActive(shown && completeAllStep_);
    Progress->SetActive(shown && !completeAllStep_);
}

void UIPopup_DailyMission::OnClaim() {
    if (!completeAllStep_) return;
    UserDataManager* data = UserDataManager::instance();
    // The flag above dates from the last count, so the save is asked as well before anything is
    // paid.
    if (data->IsFinishCompletMission()) return;
    const TableDailyMissionInfo* bonus =
        TableManager::instance()->GetCompleteMissionInfo(data->GetDailyMissionInfo().completeMissionNo);
    if (!bonus) return;
    SoundManager::instance()->PlayButtonClick2();
    // Cleared before paying, so a second press stops at the first check.
    completeAllStep_ = false;
    const auto step = data->BeginStep();  // the claim and its reward in one save
    data->finishCompletMission();
    ButtonClaim->SetActive(false);
    Progress->SetActive(true);
    ProgressText->SetText("0/3");
    ProgressGuage->SetFillAmount(0);
    missions::PayReward(bonus->ItemType, bonus->Item, bonus->Amount);
    UIMessage m;
    m.messageID = UIMessageDefine::DisableMissionNotify;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void UIPopup_DailyMission::StartWait(eng::Text* remainTime) {
    // With several claimed rows, the first call starts the countdown and the others only get its
    // current text.
    if (!startTimer) {
        startTimer = true;
        waitTimesecond = static_cast<float>(TimeManager::instance()->GetNextDayRemainTime());
        if (remainTime) remainTime->SetText(TimeText(waitTimesecond));
        if (gameObject().activeInHierarchy()) timer_ = StartCoroutine(Countdown(waitTimesecond));
        return;
    }
    if (remainTime) remainTime->SetText(TimeText(waitTimesecond));
}

void UIPopup_DailyMission::SendWaitTimer(const std::string& text) {
    for (UIMissionInfo* row : Mission)
        if (row) row->SetWaitTimer(text);
}

eng::Task UIPopup_DailyMission::Countdown(float seconds) {
    waitTimesecond = seconds;
    SendWaitTimer(TimeText(waitTimesecond));
    int shown = static_cast<int>(waitTimesecond);
    double last = TimeManager::instance()->GetGameTime();
    while (true) {
        co_await eng::WaitRealtime(1.0f / 60);
        // Subtracts the time that really passed instead of a fixed 1/60, so slow frames do not
        // make the countdown lag.
        const double now = TimeManager::instance()->GetGameTime();
        waitTimesecond -= now - last;
        last = now;
        // The rows are written only when the whole second changes: from 10.02 to 10.01 nothing is
        // sent, at 9.99 they get "00:00:09".
        if (static_cast<int>(waitTimesecond) != shown) {
            shown = static_cast<int>(waitTimesecond);
            SendWaitTimer(TimeText(waitTimesecond));
        }
        if (shown <= 0) break;
    }
    startTimer = false;
    // A new day: the bonus taken, the new set shows (on the next frame, outside this sequence,
    // which the refill restarts); an untaken bonus keeps the old day's rows.
    if (UserDataManager::instance()->IsFinishCompletMission()) refillDue_ = true;
}

void UIPopup_DailyMission::Update() {
    if (!refillDue_) return;
    refillDue_ = false;
    // Takes the close callback out and hands it back in, so the refilled popup still answers its
    // opener when it closes.
    SetInfo(std::exchange(closeCallback, nullptr));
}

void UIPopup_DailyMission::OnDisable() {
    // A refill still waiting is dropped with the countdown; a later SetInfo builds everything
    // again from the save.
    refillDue_ = false;
    timer_.Stop();
    startTimer = false;
}

void UIPopup_DailyMission::ClosePopup() {
    timer_.Stop();
    startTimer = false;
    // The field is emptied before the call, so closing again cannot run the callback twice.
    if (Action close = std::exchange(closeCallback, nullptr)) close();
}
