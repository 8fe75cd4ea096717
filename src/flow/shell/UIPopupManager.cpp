/*
 * Keeps the popup stack in two forms. logical_ changes the moment an open or close is asked for
 * and decides what is open, what is on top and who hears messages; currentPopup2 follows at the
 * end of the frame. OpenPopup and ClosePopup edit the first and queue a request, Schedule books
 * one pass for all of them, and ApplyRequests works through the queue in order. ApplyPush and
 * ApplyPop then update the drawing order, the lobby stage, the banner and the currency display,
 * and tell the UI whether to show its character.
 */
#include "flow/shell/UIPopupManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopup.h"
#include "flow/shell/UIPopup_Notice.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/ITutorialHooks.h"
#include "lobby/UIMain.h"
#include "platform/BannerManager.h"
#include "popups/chest/UIPopup_ChestOpen2.h"
#include "popups/chest/UIPopup_TagMatchInfo.h"
#include "popups/league/UIPopup_BattleModeSelectCharacter.h"
#include "popups/shop/UIPopup_ChestShop.h"
#include "popups/training/UIPopup_TrainingCharacterSelect.h"

namespace {

// Requests that keep asking for more (a popup reopening itself on every close) stop here.
constexpr int kMaxRequestsPerFrame = 1000;

UIMessage ShowUICharacter(int shown) {
    UIMessage m;
    m.messageID = UIMessageDefine::ShowUICharacter;
    m.param1 = shown;
    return m;
}

}  // namespace

// Awake, Init and OpenPopup all call this, so the fields are filled whichever comes first. The
// lookup happens once: an object not found then stays null, and OpenPopup reports it when asked to
// open it.
void UIPopupManager::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    auto bind = [&](eng::GameObject*& field, const char* name) { field = shell::BindObject(self, name); };
    bind(PopupBG, "PopupBG");
    bind(Popup_Setting, "Popup_Setting");
    bind(Popup_DailyMission, "Popup_DailyMission");
    bind(Popup_TagMatchInfo, "Popup_TagMatchInfo");
    bind(Popup_Rate, "Popup_Rate");
    bind(Popup_ChestShop, "Popup_ChestShop");
    bind(Popup_GameResult, "Popup_GameResult");
    bind(Popup_ChestOpen, "Popup_ChestOpen");
    bind(Popup_ChestOpen2, "Popup_ChestOpen2");
    bind(Pop_BuyCardItem, "Pop_BuyCardItem");
    bind(Pop_Upgrade, "Pop_Upgrade");
    bind(Pop_Notice, "Pop_Notice");
    bind(Pop_Probabilities, "Pop_Probabilities");
    bind(Pop_Rank, "Pop_Rank");
    bind(Pop_ChangeNickName, "Pop_ChangeNickName");
    bind(Pop_NewSeason, "Pop_NewSeason");
    bind(Pop_TrainingCharacterSelect, "Pop_TrainingCharacterSelect");
    bind(Pop_TrainingDouble, "Pop_TrainingDouble");
    bind(Pop_IdleReward, "Pop_IdleReward");
    bind(Pop_CardRefresh, "Pop_CardRefresh");
    bind(Pop_BattleModeSelectCharacter, "Pop_BattleModeSelectCharacter");
    bind(Pop_RankingBattleMode, "Pop_RankingBattleMode");
    bind(Pop_BattleModeGameResult, "Pop_BattleModeGameResult");
    bind(Pop_BattleModeUnlock, "Pop_BattleModeUnlock");
    bind(Pop_StarterPack, "Pop_StarterPack");
    bind(Pop_StarterPackComplete, "Pop_StarterPackComplete");
    bind(Pop_Loading, "Pop_Loading");
}

void UIPopupManager::Awake() { BindWidgets(); }

ITutorialHooks& UIPopupManager::tutorial() const { return ports_.tutorial ? *ports_.tutorial : ITutorialHooks::None(); }

UIPopup_Notice* UIPopupManager::notice() const { return Pop_Notice ? Pop_Notice->GetComponent<UIPopup_Notice>() : nullptr; }

// Every direct child is switched off, whatever state the scene left it in, before the popups that
// hold lists build them.
void UIPopupManager::Init() {
    BindWidgets();
    gameObject().SetActive(true);
    shell::Show(PopupBG, false);
    for (auto& child : gameObject().children())
        if (child.get() != PopupBG) child->SetActive(false);
    shell::Show(Pop_Loading, false);
    // The popups that build their lists once do so here, as each arrives.
    if (auto* shop = Popup_ChestShop ? Popup_ChestShop->GetComponent<UIPopup_ChestShop>() : nullptr) shop->InitList();
    if (auto* tag = Popup_TagMatchInfo ? Popup_TagMatchInfo->GetComponent<UIPopup_TagMatchInfo>() : nullptr)
        tag->InitList();
    if (auto* picker = Pop_TrainingCharacterSelect ? Pop_TrainingCharacterSelect->GetComponent<UIPopup_TrainingCharacterSelect>() : nullptr)
        picker->InitList();
    if (auto* select = Pop_BattleModeSelectCharacter ? Pop_BattleModeSelectCharacter->GetComponent<UIPopup_BattleModeSelectCharacter>()
                                                      : nullptr)
        select->InitList();
    InitRankingLists();
}

bool UIPopupManager::IsOpen(const eng::GameObject* popup) const {
    // The null test matters: a weak reference to an object that is gone yields null and would
    // otherwise match a null popup.
    return popup && std::any_of(logical_.begin(), logical_.end(), [popup](const auto& p) { return p.get() == popup; });
}

bool UIPopupManager::OpenPopup(eng::GameObject* popup) {
    BindWidgets();
    if (!popup) {
        eng::Log::Error("UIPopupManager: a popup of the screen is missing");
        return false;
    }
    if (IsOpen(popup)) {
        eng::Log::Warning("UIPopupManager: " + popup->name() + " is open already");
        return false;
    }
    // Shown at once, so the opener's set-up runs on a live popup; stacked at the frame's end.
    shell::Show(PopupBG, true);
    popup->SetActive(true);
    OpenPopupInfo entry{popup};
    // The snapshot is taken before OpenPopup returns, so whatever the opener then changes in the
    // currency display is undone when this popup closes.
    if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) {
        entry.rankUI = gold->GetShowState(UIGoldGem::kRank);
        entry.gemUI = gold->GetShowState(UIGoldGem::kGold);
        entry.goldUI = gold->GetShowState(UIGoldGem::kGem);
        entry.goldgemEnable = gold->GetEnable();
    }
    // Entered here rather than at the end of the frame, so a second request for the same popup in
    // this frame is refused and top() already names the new one.
    logical_.emplace_back(popup);
    requests_.push_back({true, entry});
    Schedule();
    return true;
}

bool UIPopupManager::IgnoresBackKey(const eng::GameObject* popup) const {
    return popup && (popup == Popup_ChestOpen || popup == Popup_ChestOpen2 || popup == Pop_BuyCardItem ||
                     popup == Pop_Upgrade);
}

bool UIPopupManager::ClosePopup(bool backButton) {
    // Popups destroyed while open are dropped first, so that back() below is a living object.
    std::erase_if(logical_, [](const auto& p) { return !p; });
    if (logical_.empty()) {
        // Nothing to close: the empty-stack tidy-up still runs.
        requests_.push_back({false, {}});
        Schedule();
        return false;
    }
    // Returning true without a request means the key is used up and the popup stays.
    if (backButton && IgnoresBackKey(logical_.back().get())) return true;
    if (backButton)
        if (auto* own = logical_.back()->GetComponent<UIPopup>(); own && own->OnBackKey()) return true;
    logical_.pop_back();
    // The request names no popup: ApplyPop takes the top of the applied stack when its turn comes,
    // which is why requests must keep their order.
    requests_.push_back({false, {}});
    Schedule();
    return true;
}

void UIPopupManager::Schedule() {
    // While a pass is running, its own loop picks up new requests, so no further pass is booked.
    if (scheduled_ || applying_) return;
    scheduled_ = true;
    // The manager may be destroyed before the frame ends, so the callback holds it weakly.
    eng::WeakRef<UIPopupManager> self(this);
    world().AtEndOfFrame([self] {
        if (UIPopupManager* m = self.get()) m->ApplyRequests();
    });
}

void UIPopupManager::ApplyRequests() {
    scheduled_ = false;
    if (applying_) return;
    applying_ = true;
    // What the closes and opens ask for in turn (a notice's answer opening the next popup) is
    // applied in the same pass, behind what was asked before.
    for (int n = 0; !requests_.empty(); ++n) {
        if (n == kMaxRequestsPerFrame) {
            eng::Log::Error("UIPopupManager: popups keep opening and closing; the rest waits a frame");
            break;
        }
        Request r = std::move(requests_.front());
        requests_.pop_front();
        if (r.push) ApplyPush(r.entry);
        else ApplyPop();
    }
    // This must be cleared before Schedule, which does nothing while applying_ is set; requests
    // left over at the limit would then stay in the queue.
    applying_ = false;
    if (!requests_.empty()) Schedule();
}

void UIPopupManager::ApplyPush(const OpenPopupInfo& entry) {
    if (!entry.popup || entry.popup->destroyed()) return;
    shell::Show(PopupBG, true);
    // OpenPopup has switched it on already, but an earlier request in the same pass may have
    // switched it off again. If popup A is closed and reopened in one frame, the queue is pop then
    // push: the pop hides A and the background, and the push has to show both.
    entry.popup->SetActive(true);
    currentPopup2.push_back(entry);
    // The background goes to the top, then the popup above it: the newest popup is drawn on
    // top with the dim directly beneath it, over every older popup.
    if (PopupBG) PopupBG->SetAsLastSibling();
    entry.popup->SetAsLastSibling();
    UIManager* ui = UIManager::instance();
    if (BannerManager::IsInstance()) BannerManager::instance()->ShowVideoBanner(false);
    // The lobby behind is put to rest only on the main page; ApplyPop wakes it again once the
    // stack is empty.
    if (ui->GetCurrentPage() == UIPage::page_Main) {
        if (IShellFlow* flow = ui->flow()) flow->SetLobbyStage(0);
        if (UIMain* main = ui->GetMainUI()) main->ShowStageList(false);
    }
    ui->OnMessage(ShowUICharacter(0));
}

// Also runs for a close asked for on an empty stack. Then didClose stays false, no popup hook is
// called, and only the empty-stack branch has an effect.
void UIPopupManager::ApplyPop() {
    UIManager* ui = UIManager::instance();
    UIGoldGem* gold = ui->GetGoldGem();
    OpenPopupInfo closed;
    UIPopup* closedPopup = nullptr;
    bool didClose = false;
    while (!currentPopup2.empty() && (!currentPopup2.back().popup || currentPopup2.back().popup->destroyed()))
        currentPopup2.pop_back();
    if (!currentPopup2.empty()) {
        closed = currentPopup2.back();
        currentPopup2.pop_back();
        closedPopup = closed.popup->GetComponent<UIPopup>();
        if (closedPopup) closedPopup->ClosePopup();
        closed.popup->SetActive(false);
        didClose = true;
    }
    // With nothing left open, the currency display goes back to fully shown and enabled whatever
    // the snapshot says; the snapshot counts only while another popup remains.
    if (currentPopup2.empty()) {
        shell::Show(PopupBG, false);
        if (gold) {
            gold->Show(true, true, true);
            gold->SetEnable(true);
        }
        if (ui->GetCurrentPage() == UIPage::page_Main) {
            if (BannerManager::IsInstance()) BannerManager::instance()->ShowVideoBanner(true);
            IShellFlow* flow = ui->flow();
            if (flow) flow->SetLobbyStage(1);
            if (UIMain* main = ui->GetMainUI()) main->ShowStageList(true);
            if (flow) flow->CheckStartBattleModeTutorial();
        }
        ui->OnMessage(ShowUICharacter(1));
    } else {
        // Beneath every remaining popup; a bottom popup that is the first child puts it first.
        if (PopupBG) PopupBG->SetSiblingIndex(std::max(0, currentPopup2.front().popup->GetSiblingIndex() - 1));
        // The closed entry holds the display as it was under the popup below. If A hides the gem
        // group and B opens over it, closing B brings back A's display without gems.
        if (didClose && gold) {
            gold->Show(closed.rankUI, closed.gemUI, closed.goldUI);
            gold->SetEnable(closed.goldgemEnable);
        }
    }
    // Comes after the display is restored, because a popup opened from OnClosed takes its snapshot
    // from what is shown now.
    if (didClose && closedPopup) closedPopup->OnClosed();
    // Runs after OnClosed, so a popup asked for there is already in the queue ahead of any notice
    // opened here.
    if (didClose && closed.popup == Pop_Notice) OpenNextNotice();
}

void UIPopupManager::OnMessage(const UIMessage& message) {
    // Every popup shown hears it, also one opened this frame and not stacked until its end: a
    // list it holds announces its first selection in the frame it opens.
    const auto entries = logical_;  // a popup may ask for another while it hears this
    for (const auto& e : entries)
        if (eng::GameObject* popup = e.get(); popup && !popup->destroyed())
            if (auto* p = popup->GetComponent<UIPopup>()) p->OnMessage(message);
}

// Each call stops the earlier timer. Shown at 0 s and again at 15 s, the loading object hides at
// 35 s; the first timer would have hidden it at 20 s.
void UIPopupManager::ShowLoadingUI(bool enable) {
    loadingCo.Stop();
    shell::Show(Pop_Loading, enable);
    if (enable) loadingCo = StartCoroutine(HideLoadingLater());
}

eng::Task UIPopupManager::HideLoadingLater() {
    co_await eng::Wait(kLoadingSeconds);
    shell::Show(Pop_Loading, false);
}

// The coroutine is not kept, so waits run side by side and a later call does not cancel an earlier
// one.
void UIPopupManager::ShowWait(float seconds, Action callback) { StartCoroutine(WaitThen(seconds, std::move(callback))); }

// The callback is taken by value because the coroutine outlives the call that started it; a
// reference could dangle by the time the wait ends.
eng::Task UIPopupManager::WaitThen(float seconds, Action callback) {
    co_await eng::Wait(seconds);
    if (callback) callback();
}

// Gives null when the popup object or its component is missing, so callers must test the result.
eng::GameObject* UIPopupManager::GetChestOpen2RewardItem() const {
    auto* pick = Popup_ChestOpen2 ? Popup_ChestOpen2->GetComponent<UIPopup_ChestOpen2>() : nullptr;
    return pick ? pick->GetRewardItem() : nullptr;
}
