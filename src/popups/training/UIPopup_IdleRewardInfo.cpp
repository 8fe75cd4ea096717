#include "popups/training/UIPopup_IdleRewardInfo.h"

#include <string>

#include "ports/IRewardVideo.h"
#include "core/SoundManager.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/types/AdsType.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

namespace {

UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }

}  // namespace

void UIPopup_IdleRewardInfo::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    eng::BindWidgets(gameObject(), GoldAmount, GemAmount, GoldAmountDouble, GemAmountDouble);
}

void UIPopup_IdleRewardInfo::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnGetReward", [this] { OnGetReward(); });
    BindMessage("OnGetRewardDouble", [this] { OnGetRewardDouble(); });
}

// A closed popup hears no late video answer.
void UIPopup_IdleRewardInfo::OnDisable() { video_.Cancel(); }

void UIPopup_IdleRewardInfo::Open(int slot, int gold, int gem) {
    BindWidgets();
    const GameConfig* config = GameConfig::instance();
    if (GoldAmount) GoldAmount->SetText(std::to_string(gold));
    if (GemAmount) GemAmount->SetText(std::to_string(gem));
    if (GoldAmountDouble) GoldAmountDouble->SetText(std::to_string(gold * config->GetTrainingAdsRewardGold()));
    if (GemAmountDouble) GemAmountDouble->SetText(std::to_string(gem * config->GetTrainingAdsRewardGem()));
    slotNo_ = slot;
    paid_ = false;
    pending_ = -1;
    video_.Cancel();
    if (UIGoldGem* g = UIManager::instance()->GetGoldGem()) {
        g->Show(false, true, true);
        g->SetEnable(false);
    }
}

void UIPopup_IdleRewardInfo::OnGetReward() {
    SoundManager::instance()->PlayButtonClick2();
    Send(0);
}

void UIPopup_IdleRewardInfo::OnGetRewardDouble() {
    SoundManager::instance()->PlayButtonClick2();
    if (paid_) return;
    if (!links_.IsReachable()) {
        if (UIPopupManager* popups = Popups()) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoNetworkWord);
        return;
    }
    IRewardVideo* video = links_.video();
    if (!video) return;
    // The training rooms have no placement of their own: the chest shop's is used.
    eng::WeakRef<UIPopup_IdleRewardInfo> self(this);
    video_.Ask(*this, *video, AdsType::shopChest, [self](int result) {
        if (UIPopup_IdleRewardInfo* popup = self.get()) popup->OnVideoAnswer(result);
    });
}

void UIPopup_IdleRewardInfo::OnVideoAnswer(int result) {
    links_.Event("AdsClick", kEventLabel);
    if (result != 1) {
        links_.Event("AdsFail", kEventLabel);
        return;  // open still, for a plain harvest or another try
    }
    links_.Event("AdsSuccess", kEventLabel);
    Send(1);
}

// The room is told once the popup is off the stack, when the rooms stand on the main page again
// and the icons can fly from the card; one opening tells it once.
void UIPopup_IdleRewardInfo::Send(int isDouble) {
    if (paid_) return;
    paid_ = true;
    video_.Cancel();
    pending_ = isDouble;
    UIPopupManager* popups = Popups();
    if (popups && popups->IsOpen(&gameObject())) CloseSelf();
    else OnClosed();  // not on the stack: nothing to wait for
}

void UIPopup_IdleRewardInfo::OnClosed() {
    if (pending_ < 0) return;
    UIMessage m;
    m.messageID = UIMessageDefine::GetTrainingReward;
    m.param1 = slotNo_;
    m.param2 = pending_;
    pending_ = -1;
    UIMessageProcess::instance()->ProcessMessage(m);
}
