/*
 * Shows one step mission of the day and pays its reward. SetInfo looks up the saved record and its
 * table row, then picks the claimed look with the countdown or the open look with progress or
 * claim button. OnClaim checks the save again, marks the mission finished, pays, and calls the
 * parent popup to run the countdown and recount for the bonus. The parent sends its countdown text
 * back through SetWaitTimer.
 */
#include "popups/missions/UIMissionInfo.h"

#include <string>

#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/UIMessageProcess.h"
#include "core/UILocalize.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "popups/missions/MissionRewards.h"
#include "popups/missions/UIPopup_DailyMission.h"

namespace {

const TableDailyMissionInfo* StepRow(int missionNo) {
    return TableManager::instance()->DailyStepMissionList.Find(missionNo);
}

}  // namespace

void UIMissionInfo::BindWidgets() {
    // Awake and SetInfo both call this; whichever comes first binds, and the flag turns later
    // calls into nothing.
    if (bound_) return;
    bound_ = true;
    eng::BindWidgets(gameObject(), Enable, ButtonClaim, Progress, Desc, RewardType, RewardAmount, ProgressText,
                     ProgressGuage, Disable, WaitTime);
}

void UIMissionInfo::Awake() {
    BindWidgets();
    BindMessage("OnClaim", [this] { OnClaim(); });
}

void UIMissionInfo::SetInfo(UIPopup_DailyMission& parent, int index) {
    BindWidgets();
    parent_ = &parent;
    missionIndex_ = index;
    const auto& missions = UserDataManager::instance()->GetDailyMissionInfo().missionInfo;
    // An index past the saved list gives no record: the number becomes 0 and the row is hidden.
    const UserMissionRecord* record = index < static_cast<int>(missions.size()) ? &missions[index] : nullptr;
    const TableDailyMissionInfo* row = record ? StepRow(record->MissionNo) : nullptr;
    missionNo_ = record ? record->MissionNo : 0;
    gameObject().SetActive(row != nullptr);
    if (!row) return;

    // State 1 marks a claimed mission. Only the countdown is needed then, so the reward and
    // progress widgets under Enable stay unfilled.
    if (record->State == 1) {
        Enable->SetActive(false);
        Disable->SetActive(true);
        parent.StartWait(WaitTime);
        return;
    }
    RewardType->SetSprite(missions::CurrencyIcon(row->ItemType));
    Enable->SetActive(true);
    Disable->SetActive(false);
    RewardAmount->SetText(std::to_string(row->Amount));
    // The description follows language changes by itself; a missing word reads "no data".
    Desc->SetText(LocalizeManager::kNoData);
    if (auto* localize = Desc->gameObject().GetComponent<UILocalize>()) {
        localize->WordCode = row->Desc;
        localize->SetLanguage(LocalizeManager::instance()->currentLanguage());
    } else {
        LocalizeManager::instance()->SetWordText(*Desc, row->Desc);
    }
    const bool reached = record->MissionRecord >= row->SuccessCondition;
    // The button and the bar exclude each other: a record of 3 with a condition of 5 shows "3/5"
    // and a bar at 0.6, a record of 5 shows the button.
    ButtonClaim->SetActive(reached);
    Progress->SetActive(!reached);
    if (!reached) {
        ProgressText->SetText(std::to_string(record->MissionRecord) + "/" + std::to_string(row->SuccessCondition));
        ProgressGuage->SetFillAmount(row->SuccessCondition > 0
                                         ? static_cast<float>(record->MissionRecord) / row->SuccessCondition
                                         : 1.0f);
    }
}

void UIMissionInfo::OnClaim() {
    if (!parent_ || !ButtonClaim->activeInHierarchy()) return;
    UserDataManager* data = UserDataManager::instance();
    const auto& missions = data->GetDailyMissionInfo().missionInfo;
    // The save may have changed since the row was filled, for example by a new day's set, and the
    // same index would then mean another mission. The remembered number catches that.
    if (missionIndex_ >= static_cast<int>(missions.size()) || missions[missionIndex_].State == 1 ||
        missions[missionIndex_].MissionNo != missionNo_)
        return;
    const TableDailyMissionInfo* row = StepRow(missionNo_);
    if (!row) return;
    SoundManager::instance()->PlayButtonClick2();
    // The claim and its reward are stored in one save (a chest's with its picks).
    const auto step = data->BeginStep();
    data->finishStepMission(missionIndex_);
    if (row->ItemType == GameItemType::gem || row->ItemType == GameItemType::gold)
        missions::PayReward(row->ItemType, row->Item, row->Amount);
    Enable->SetActive(false);
    Disable->SetActive(true);
    parent_->StartWait(WaitTime);
    // Comes after finishStepMission, since the parent counts the saved states and must find this
    // claim among them.
    parent_->CheckAllComplete();
    UIMessage m;
    m.messageID = UIMessageDefine::UpdateMissionNotify;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void UIMissionInfo::SetWaitTimer(const std::string& text) {
    if (Disable && Disable->activeSelf() && WaitTime) WaitTime->SetText(text);
}
