/*
 * Offers a rotating reward that can be claimed after a wait by watching a video. SetInfo works out
 * the remaining time from the saved start and the table row, then shows the claim button or lets
 * StartWait count down to it. OnGetItem asks for the video, and only result 1 leads to GetReward,
 * which pays, saves the number of the next row and calls SetInfo for the next wait. Since the time
 * comes from the save, hiding the widget does not lose the countdown.
 */
#include "popups/missions/UIRotationAd.h"

#include <string>

#include "ports/INetworkReachability.h"
#include "ports/IRewardVideo.h"
#include "core/TimeManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "popups/missions/MissionRewards.h"
#include "popups/missions/UIPopup_DailyMission.h"
#include "popups/result/IResultAnalytics.h"

namespace {

UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }

}  // namespace

void UIRotationAd::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    complete_ = eng::BindWidgets(gameObject(), Goods, ButtonClaim, Disable, Amount, RemainTime);
}

void UIRotationAd::Awake() {
    BindWidgets();
    BindMessage("OnGetItem", [this] { OnGetItem(); });
}

void UIRotationAd::OnEnable() { SetInfo(); }

// Ends the countdown and the video request with the widget's visibility; OnEnable works out the
// remaining time anew.
void UIRotationAd::OnDisable() {
    timer.Stop();
    video_.Cancel();
}

void UIRotationAd::ShowClaim(bool claim) {
    ButtonClaim->SetActive(claim);
    Disable->SetActive(!claim);
}

void UIRotationAd::SetInfo() {
    BindWidgets();
    if (!complete_) return;  // its layout lacks a widget: named at binding, nothing to show it on
    const UserRotateAdInfo& info = UserDataManager::instance()->GetRotateAdInfo();
    const TableRotationAdRewardInfo* row = TableManager::instance()->RotationAdRewardList.Find(info.rewardNo);
    if (!row) return;  // keeps its previous look
    // Kept for GetReward, which passes it on as the chest model.
    createGoods = UIGoodsList::instance()->SetGoodsItem(Goods, row->Goods);
    Amount->SetText("x" + std::to_string(row->Amount));
    // With a start of 1000, a wait of 600 and a current time of 1450, 150 seconds remain and
    // "00:02:30" is shown; from 1600 on the button appears at once.
    const int remain = info.startTime + row->WaitTime - TimeManager::instance()->GetCurrentTime();
    // The old countdown must end before either branch, or it would later show the claim button for
    // a wait that no longer applies.
    timer.Stop();
    if (remain <= 0) {
        ShowClaim(true);
        return;
    }
    ShowClaim(false);
    // An inactive widget starts no countdown; OnEnable calls SetInfo again when it is shown.
    if (gameObject().activeInHierarchy()) timer = StartCoroutine(StartWait(static_cast<float>(remain)));
}

eng::Task UIRotationAd::StartWait(float waitTime) {
    waitTimesecond = waitTime;
    RemainTime->SetText(UIPopup_DailyMission::TimeText(waitTimesecond));
    int shown = static_cast<int>(waitTimesecond);
    double last = TimeManager::instance()->GetGameTime();
    // Ends when the whole seconds reach zero: 0.99 truncates to 0, "00:00:00" is written, and the
    // button follows after a short pause.
    while (shown > 0) {
        co_await eng::WaitRealtime(1.0f / 60);
        const double now = TimeManager::instance()->GetGameTime();
        waitTimesecond -= now - last;
        last = now;
        if (static_cast<int>(waitTimesecond) != shown) {
            shown = static_cast<int>(waitTimesecond);
            RemainTime->SetText(UIPopup_DailyMission::TimeText(waitTimesecond));
        }
    }
    co_await eng::WaitRealtime(0.1f);
    ShowClaim(true);
}

void UIRotationAd::Event(const char* name) {
    UIPopupManager* popups = Popups();
    // Without a popup manager or an analytics port the event goes to the log instead.
    if (IResultAnalytics* analytics = popups ? popups->ports().analytics : nullptr)
        analytics->LogEvent(name, kEventLabel);
    else
        eng::Log::Info(std::string("UIRotationAd: event ") + name + " " + kEventLabel);
}

void UIRotationAd::OnGetItem() {
    if (!complete_ || !ButtonClaim->activeInHierarchy()) return;
    UIPopupManager* popups = Popups();
    if (!popups) return;
    const PopupPorts& ports = popups->ports();
    // A missing network port counts as no connection, so the player gets the notice in both cases.
    if (!ports.network || !ports.network->IsReachable()) {
        popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoNetworkWord);
        return;
    }
    if (!ports.video) {
        eng::Log::Warning("UIRotationAd: no reward video is installed");
        return;
    }
    // The answer comes later, when the widget may be gone; the weak reference then yields null and
    // the answer is dropped.
    eng::WeakRef<UIRotationAd> self(this);
    video_.Ask(*this, *ports.video, AdsType::rotateReward, [self](int result) {
        UIRotationAd* widget = self.get();
        if (!widget) return;
        widget->Event("AdsClick");
        // Any result but 1 pays nothing and leaves the claim button as it is, so the player can
        // try again.
        if (result != 1) {
            widget->Event("AdsFail");
            return;
        }
        widget->GetReward();
        widget->Event("AdsSuccess");
    });
}

void UIRotationAd::GetReward() {
    if (!complete_) return;
    const auto& rows = TableManager::instance()->RotationAdRewardList;
    UserDataManager* data = UserDataManager::instance();
    int no = data->GetRotateAdInfo().rewardNo;
    // A saved number the table lacks falls back to row 1; if that is missing too, nothing is paid
    // or moved on.
    if (!rows.Find(no)) no = 1;
    const TableRotationAdRewardInfo* row = rows.Find(no);
    if (!row) return;
    // Wraps at the end: with five rows, 4 leads to 5 and 5 leads back to 1. This relies on the
    // rows being numbered from 1 without gaps.
    const int next = no + 1 > static_cast<int>(rows.size()) ? 1 : no + 1;
    const auto step = data->BeginStep();  // the reward and the next countdown in one save
    // A chest the table lacks pays nothing; the rotation still moves on.
    if (row->ItemType == GameItemType::gem || row->ItemType == GameItemType::gold ||
        row->ItemType == GameItemType::chest)
        missions::PayReward(row->ItemType, row->Item, row->Amount, createGoods);
    data->SetRotateAdInfo(next);
    // Must follow the saving of the new number, because SetInfo reads the row to show from the
    // save.
    SetInfo();
}
