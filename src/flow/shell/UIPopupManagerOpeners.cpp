// The typed openers (the ranking, season, nickname and rate popups' in
// UIPopupManagerRankingOpeners.cpp). A popup that cannot be shown still answers what its opener was
// handed, so the caller's flow goes on.
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/UIPopup_Notice.h"
#include "popups/cards/UIPopup_BuyCardItem.h"
#include "popups/cards/UIPopup_Upgrade.h"
#include "popups/chest/UIPopup_ChestOpen.h"
#include "popups/chest/UIPopup_ChestOpen2.h"
#include "popups/league/UIPopup_BattleModeSelectCharacter.h"
#include "popups/league/UIPopup_BattleModeUnlock.h"
#include "popups/missions/UIPopup_DailyMission.h"
#include "popups/missions/UIPopup_StarterPack.h"
#include "popups/result/UIPopup_BattleModeGameResult.h"
#include "popups/result/UIPopup_GameResult.h"
#include "popups/shop/UIPopup_CardRefresh.h"
#include "popups/settings/UIPopup_Setting.h"
#include "popups/shop/UIPopup_ChestShop.h"
#include "popups/shop/UIPopup_Probabilities.h"
#include "popups/training/UIPopup_IdleRewardInfo.h"
#include "popups/training/UIPopup_TrainingCharacterSelect.h"
#include "popups/training/UIPopup_TrainingDouble.h"

namespace {

// What a notice answers when it closes without a button: Cancel, or OK when OK was all it offered.
int UnansweredResult(UIPopupOKStype type) { return type == UIPopupOKStype::OKCancel ? 0 : 1; }

}  // namespace

// Switches the chest shop off if it is the top popup, and returns an action that switches it on
// again and then runs finish. The caller must run that action on every path, failure included, or
// the shop stays hidden while its entry is still on the stack. With another popup on top nothing
// is hidden and the action only runs finish, which may be empty.
UIPopupManager::Action UIPopupManager::HideShopDuring(Action finish) {
    eng::GameObject* shop = nullptr;
    // Two null pointers compare equal, so the second test keeps a missing shop from being
    // dereferenced below.
    if (top() == Popup_ChestShop && Popup_ChestShop) {
        shop = Popup_ChestShop;
        shop->SetActive(false);  // its entry stays on the stack
    }
    // The action can run much later, so it holds the shop weakly: a shop destroyed meanwhile reads
    // as null and is skipped.
    eng::WeakRef<eng::GameObject> hidden(shop);
    return [hidden, finish = std::move(finish)] {
        if (eng::GameObject* s = hidden.get()) s->SetActive(true);
        if (finish) finish();
    };
}

void UIPopupManager::OpenPopup_Setting() {
    auto* popup = Popup_Setting ? Popup_Setting->GetComponent<UIPopup_Setting>() : nullptr;
    // The component is looked up before OpenPopup, so an object lacking it is never put on show,
    // and Open runs only when OpenPopup agreed.
    if (popup && OpenPopup(Popup_Setting)) popup->Open();
}

// Not shown: the close action still runs, so the lobby's chain of entry popups goes on.
void UIPopupManager::OpenPopup_DailyMission(Action close) {
    auto* popup = Popup_DailyMission ? Popup_DailyMission->GetComponent<UIPopup_DailyMission>() : nullptr;
    if (!popup || !OpenPopup(Popup_DailyMission)) {
        if (close) close();
        return;
    }
    // The action is either run above or handed over here, never both.
    popup->SetInfo(std::move(close));
}

void UIPopupManager::OpenPopup_TagMatchInfo() { OpenPopup(Popup_TagMatchInfo); }

// Type 0 leads to OnChest and every other value to OnCard, so 1 and -1 do the same.
void UIPopupManager::OpenPopup_ChestShop(int type) {
    auto* shop = Popup_ChestShop ? Popup_ChestShop->GetComponent<UIPopup_ChestShop>() : nullptr;
    if (!shop || !OpenPopup(Popup_ChestShop)) return;
    if (type == 0) shop->OnChest();
    else shop->OnCard();
}

// A result popup that cannot be shown still ends the match: the game goes back to the lobby.
template <class Popup>
static void OpenResult(UIPopupManager& popups, eng::GameObject* object, GameResultInfo& resultInfo) {
    Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
    if (!popup || !popups.OpenPopup(object)) {
        eng::Log::Error("UIPopupManager: the match result cannot be shown");
        // Without a flow the log entry is all that happens; resultInfo is left untouched on this
        // path.
        if (IShellFlow* flow = UIManager::instance()->flow()) flow->EndPlay(true);
        return;
    }
    popup->SetInfo(resultInfo);
}

// The component type must be the one that sits on the object given. A mismatched pair still
// compiles, but the lookup then yields null and the match ends without its result.
void UIPopupManager::OpenPopup_GameResult(GameResultInfo& resultInfo) {
    OpenResult<UIPopup_GameResult>(*this, Popup_GameResult, resultInfo);
}

void UIPopupManager::OpenPopup_BattleModeGameResult(GameResultInfo& resultInfo) {
    OpenResult<UIPopup_BattleModeGameResult>(*this, Pop_BattleModeGameResult, resultInfo);
}

// Disables UIGoldGem and hides the shop before trying to open. At the end things come back in a
// fixed order: the shop, then finishCallback, then UIGoldGem.
void UIPopupManager::OpenPopup_ChestOpen(const FindChestResult& result, Action finishCallback) {
    UIGoldGem* gold = UIManager::instance()->GetGoldGem();
    if (gold) gold->SetEnable(false);
    eng::WeakRef<UIGoldGem> goldRef(gold);
    // HideShopDuring has to come before OpenPopup: it looks for the shop on top, and the chest
    // popup would be there afterwards.
    Action finish = HideShopDuring([goldRef, finishCallback = std::move(finishCallback)] {
        if (finishCallback) finishCallback();
        if (UIGoldGem* g = goldRef.get()) g->SetEnable(true);
    });
    auto* roulette = Popup_ChestOpen ? Popup_ChestOpen->GetComponent<UIPopup_ChestOpen>() : nullptr;
    if (!roulette || !OpenPopup(Popup_ChestOpen)) {
        // The shop and UIGoldGem are already off here, so finish must run to restore them as well
        // as to answer the caller.
        if (finish) finish();
        return;
    }
    roulette->OpenChest(result, std::move(finish));
}

void UIPopupManager::OpenPopup_ChestOpen2(const FindChestList& reward, eng::GameObject* /*chest*/,
                                          Action finishCallback) {
    // Unlike OpenPopup_ChestOpen, this touches neither the shop nor UIGoldGem, so a failed opening
    // has only the callback to run.
    auto* pick = Popup_ChestOpen2 ? Popup_ChestOpen2->GetComponent<UIPopup_ChestOpen2>() : nullptr;
    if (!pick || !OpenPopup(Popup_ChestOpen2)) {
        if (finishCallback) finishCallback();
        return;
    }
    pick->Open(reward, std::move(finishCallback));
}

void UIPopupManager::OpenPopup_CardOpen(const FindChestInfo& info, Action finish) {
    // From here on done stands for finish: calling finish directly would leave the shop hidden.
    Action done = HideShopDuring(std::move(finish));
    auto* popup = Pop_BuyCardItem ? Pop_BuyCardItem->GetComponent<UIPopup_BuyCardItem>() : nullptr;
    if (!popup || !OpenPopup(Pop_BuyCardItem)) {
        if (done) done();  // not shown: the caller's flow goes on
        return;
    }
    popup->OpenCard(info, std::move(done));
}

void UIPopupManager::OpenPopup_Upgrade(int upgradeType, int upgradeItem) {
    auto* popup = Pop_Upgrade ? Pop_Upgrade->GetComponent<UIPopup_Upgrade>() : nullptr;
    if (popup && OpenPopup(Pop_Upgrade)) popup->OpenPopup(upgradeType, upgradeItem);
}

// Shows the notice now or queues it. With A on show, requests for B and C wait as B, C, and
// OpenNextNotice takes them from the front.
void UIPopupManager::OpenPopup_Notice(UIPopupOKStype type, int stringCode, Result callback) {
    // One notice at a time, in the order asked: a later one waits for those before it.
    if (IsOpen(Pop_Notice) || !waitingNotices_.empty()) {
        waitingNotices_.push_back({type, stringCode, std::move(callback)});
        return;
    }
    UIPopup_Notice* popup = notice();
    if (!popup || !OpenPopup(Pop_Notice)) {
        eng::Log::Error("UIPopupManager: the notice cannot be shown, word " + std::to_string(stringCode));
        // The callback runs before this method returns, with 1 for OKOnly and 0 for OKCancel.
        if (callback) callback(UnansweredResult(type));
        return;
    }
    popup->Open(static_cast<int>(type), stringCode, std::move(callback));
}

// Until LobbyReady has run, only the word code is stored. These notices offer OK alone and pass no
// callback.
void UIPopupManager::OpenNoticeWhenReady(int stringCode) {
    if (lobbyReady_) OpenPopup_Notice(UIPopupOKStype::OKOnly, stringCode);
    else startUpNotices_.push_back(stringCode);
}

void UIPopupManager::LobbyReady() {
    // Set before the loop, so that a request arriving while the stored notices open goes straight
    // to OpenPopup_Notice instead of into the emptied list.
    lobbyReady_ = true;
    // The exchange empties the member first, so a second LobbyReady repeats nothing. With two
    // codes stored and no notice open, the first is shown and the second joins waitingNotices_.
    for (int code : std::exchange(startUpNotices_, {})) OpenPopup_Notice(UIPopupOKStype::OKOnly, code);
}

void UIPopupManager::OpenNextNotice() {
    if (waitingNotices_.empty() || IsOpen(Pop_Notice)) return;
    // Moved out and removed before any callback runs, since a callback may ask for another notice
    // and so change the queue.
    WaitingNotice next = std::move(waitingNotices_.front());
    waitingNotices_.pop_front();
    UIPopup_Notice* popup = notice();
    if (!popup || !OpenPopup(Pop_Notice)) {
        if (next.callback) next.callback(UnansweredResult(next.type));
        // Each call removes one entry, so a notice that cannot be shown does not block those
        // behind it. The recursion ends when the queue is empty or a notice is open.
        OpenNextNotice();
        return;
    }
    popup->Open(static_cast<int>(next.type), next.stringCode, std::move(next.callback));
}

// This opener, like the others without a callback, returns nothing, so its caller gets no sign
// when the popup is not shown.
void UIPopupManager::OpenPopup_Probabilities() {
    auto* popup = Pop_Probabilities ? Pop_Probabilities->GetComponent<UIPopup_Probabilities>() : nullptr;
    if (popup && OpenPopup(Pop_Probabilities)) popup->Open();
}

void UIPopupManager::OpenPopup_TrainingCharacterSelect(int slotNo) {
    auto* popup = Pop_TrainingCharacterSelect ? Pop_TrainingCharacterSelect->GetComponent<UIPopup_TrainingCharacterSelect>() : nullptr;
    if (popup && OpenPopup(Pop_TrainingCharacterSelect)) popup->Open(slotNo);
}

void UIPopupManager::OpenPopup_TrainingDouble(int slotNo) {
    auto* popup = Pop_TrainingDouble ? Pop_TrainingDouble->GetComponent<UIPopup_TrainingDouble>() : nullptr;
    if (popup && OpenPopup(Pop_TrainingDouble)) popup->Open(slotNo);
}

void UIPopupManager::OpenPopup_TrainingRewardInfo(int slotNo, int gold, int gem) {
    auto* popup = Pop_IdleReward ? Pop_IdleReward->GetComponent<UIPopup_IdleRewardInfo>() : nullptr;
    if (popup && OpenPopup(Pop_IdleReward)) popup->Open(slotNo, gold, gem);
}

void UIPopupManager::OpenPopup_CardRefersh(Result result) {
    auto* refresh = Pop_CardRefresh ? Pop_CardRefresh->GetComponent<UIPopup_CardRefresh>() : nullptr;
    if (!refresh || !OpenPopup(Pop_CardRefresh)) {
        if (result) result(0);  // not shown: as a refused refresh
        return;
    }
    // Moved only once the failure path is past, so the answer comes from here or is left to the
    // popup, not both.
    refresh->Open(std::move(result));
}

void UIPopupManager::OpenPopup_BattleModeSelectCharacter(int slotNo) {
    auto* popup = Pop_BattleModeSelectCharacter ? Pop_BattleModeSelectCharacter->GetComponent<UIPopup_BattleModeSelectCharacter>()
                                                : nullptr;
    if (popup && OpenPopup(Pop_BattleModeSelectCharacter)) popup->Open(slotNo);
}

void UIPopupManager::OpenPopup_BattleModeUnlock(Result callback) {
    auto* popup = Pop_BattleModeUnlock ? Pop_BattleModeUnlock->GetComponent<UIPopup_BattleModeUnlock>() : nullptr;
    // When the popup is open already, Open is not called again, so the callback of the first
    // caller stays in place and only the second hears 0.
    if (!popup || !OpenPopup(Pop_BattleModeUnlock)) {
        // Not shown (missing, or open already): the caller hears Cancel.
        if (callback) callback(0);
        return;
    }
    popup->Open(std::move(callback));
}

void UIPopupManager::OpenPopup_StarterPack() {
    auto* popup = Pop_StarterPack ? Pop_StarterPack->GetComponent<UIPopup_StarterPack>() : nullptr;
    if (popup && OpenPopup(Pop_StarterPack)) popup->Open();
}

// No component is looked up, as this popup is given no data; the result of OpenPopup is dropped.
void UIPopupManager::OpenPopup_StarterPackComplete() { OpenPopup(Pop_StarterPackComplete); }
