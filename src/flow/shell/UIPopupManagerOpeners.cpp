// The typed openers (the ranking, season, nickname and rate popups' in
// UIPopupManagerRankingOpeners.cpp). Popups whose screens are still to come open as stand-ins (their name and a
// close button); closing one answers what its opener was handed, so the caller's flow goes on.
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/UIPopup_Notice.h"
#include "flow/shell/UIPopup_StandIn.h"

namespace {

// What a notice answers when it closes without a button: Cancel, or OK when OK was all it offered.
int UnansweredResult(UIPopupOKStype type) { return type == UIPopupOKStype::OKCancel ? 0 : 1; }

}  // namespace

void UIPopupManager::OpenStandIn(eng::GameObject* popup, Action onClose) {
    if (!OpenPopup(popup)) {
        // Not shown (missing, or open already): the caller still hears its answer.
        if (onClose) onClose();
        return;
    }
    if (auto* standIn = popup->GetComponent<UIPopup_StandIn>()) standIn->Open(std::move(onClose));
    else if (onClose) onClose();
}

UIPopupManager::Action UIPopupManager::HideShopDuring(Action finish) {
    eng::GameObject* shop = nullptr;
    if (top() == Popup_ChestShop && Popup_ChestShop) {
        shop = Popup_ChestShop;
        shop->SetActive(false);  // its entry stays on the stack
    }
    eng::WeakRef<eng::GameObject> hidden(shop);
    return [hidden, finish = std::move(finish)] {
        if (eng::GameObject* s = hidden.get()) s->SetActive(true);
        if (finish) finish();
    };
}

void UIPopupManager::OpenPopup_Setting() { OpenStandIn(Popup_Setting); }

void UIPopupManager::OpenPopup_DailyMission(Action close) { OpenStandIn(Popup_DailyMission, std::move(close)); }

void UIPopupManager::OpenPopup_TagMatchInfo() { OpenStandIn(Popup_TagMatchInfo); }

void UIPopupManager::OpenPopup_ChestShop(int /*type*/) { OpenStandIn(Popup_ChestShop); }

void UIPopupManager::OpenPopup_GameResult(GameResultInfo& /*resultInfo*/) {
    // Closing the result goes back to the lobby page of the mode.
    OpenStandIn(Popup_GameResult, [] {
        if (IShellFlow* flow = UIManager::instance()->flow()) flow->EndPlay(true);
    });
}

void UIPopupManager::OpenPopup_BattleModeGameResult(GameResultInfo& /*resultInfo*/) {
    OpenStandIn(Pop_BattleModeGameResult, [] {
        if (IShellFlow* flow = UIManager::instance()->flow()) flow->EndPlay(true);
    });
}

void UIPopupManager::OpenPopup_ChestOpen(const FindChestResult& /*result*/, Action finishCallback) {
    UIGoldGem* gold = UIManager::instance()->GetGoldGem();
    if (gold) gold->SetEnable(false);
    eng::WeakRef<UIGoldGem> goldRef(gold);
    OpenStandIn(Popup_ChestOpen, HideShopDuring([goldRef, finishCallback = std::move(finishCallback)] {
                    if (finishCallback) finishCallback();
                    if (UIGoldGem* g = goldRef.get()) g->SetEnable(true);
                }));
}

void UIPopupManager::OpenPopup_ChestOpen2(const FindChestList& /*reward*/, eng::GameObject* /*chest*/,
                                          Action finishCallback) {
    OpenStandIn(Popup_ChestOpen2, std::move(finishCallback));
}

void UIPopupManager::OpenPopup_CardOpen(const FindChestInfo& /*info*/, Action finish) {
    OpenStandIn(Pop_BuyCardItem, HideShopDuring(std::move(finish)));
}

void UIPopupManager::OpenPopup_Upgrade(int /*upgradeType*/, int /*upgradeItem*/) { OpenStandIn(Pop_Upgrade); }

void UIPopupManager::OpenPopup_Notice(UIPopupOKStype type, int stringCode, Result callback) {
    // One notice at a time, in the order asked: a later one waits for those before it.
    if (IsOpen(Pop_Notice) || !waitingNotices_.empty()) {
        waitingNotices_.push_back({type, stringCode, std::move(callback)});
        return;
    }
    UIPopup_Notice* popup = notice();
    if (!popup || !OpenPopup(Pop_Notice)) {
        eng::Log::Error("UIPopupManager: the notice cannot be shown, word " + std::to_string(stringCode));
        if (callback) callback(UnansweredResult(type));
        return;
    }
    popup->Open(static_cast<int>(type), stringCode, std::move(callback));
}

void UIPopupManager::OpenNextNotice() {
    if (waitingNotices_.empty() || IsOpen(Pop_Notice)) return;
    WaitingNotice next = std::move(waitingNotices_.front());
    waitingNotices_.pop_front();
    UIPopup_Notice* popup = notice();
    if (!popup || !OpenPopup(Pop_Notice)) {
        if (next.callback) next.callback(UnansweredResult(next.type));
        OpenNextNotice();
        return;
    }
    popup->Open(static_cast<int>(next.type), next.stringCode, std::move(next.callback));
}

void UIPopupManager::OpenPopup_Probabilities() { OpenStandIn(Pop_Probabilities); }

void UIPopupManager::OpenPopup_TrainingCharacterSelect(int /*slotNo*/) { OpenStandIn(Pop_TrainingCharacterSelect); }

void UIPopupManager::OpenPopup_TrainingDouble(int /*slotNo*/) { OpenStandIn(Pop_TrainingDouble); }

void UIPopupManager::OpenPopup_TrainingRewardInfo(int /*slotNo*/, int /*gold*/, int /*gem*/) {
    OpenStandIn(Pop_IdleReward);
}

// The stand-in refreshes nothing: closing it answers 0, as a refused refresh would.
void UIPopupManager::OpenPopup_CardRefersh(Result result) {
    OpenStandIn(Pop_CardRefresh, [result = std::move(result)] {
        if (result) result(0);
    });
}

void UIPopupManager::OpenPopup_BattleModeSelectCharacter(int /*slotNo*/) {
    OpenStandIn(Pop_BattleModeSelectCharacter);
}

// Closing the stand-in is the unlock notice's cancel.
void UIPopupManager::OpenPopup_BattleModeUnlock(Result callback) {
    OpenStandIn(Pop_BattleModeUnlock, [callback = std::move(callback)] {
        if (callback) callback(0);
    });
}

void UIPopupManager::OpenPopup_StarterPack() { OpenStandIn(Pop_StarterPack); }

void UIPopupManager::OpenPopup_StarterPackComplete() { OpenStandIn(Pop_StarterPackComplete); }
