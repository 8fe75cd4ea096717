/*
 * Holds what the league pages share: entry and leaving, the start buttons, the profile upload,
 * rank and season, the timed HP bonus and the lock around a start request. ChangePage sets the
 * page up anew at each entry and calls the derived page's hooks at fixed points; OnMessage does
 * the same for slot messages. Server answers arrive in callbacks that hold a weak reference,
 * because the page may be gone by then. A derived page calls LockForStart, keeps the serial for
 * its callback and goes on only if TakeStartAnswer accepts it.
 */
#include "pages/league/UIPageLeague.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

#include "ports/INetworkReachability.h"
#include "ports/IRewardVideo.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/net/HttpService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"
#include "flow/shell/PopupPorts.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "online/league/BattleModeComs.h"

namespace {

void Click() {
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
}

// The world's web requests, when it has a service for them.
eng::HttpService* Requests(eng::World& world) {
    return static_cast<eng::HttpService*>(world.RegisteredSingleton(typeid(eng::HttpService)));
}

}  // namespace

void UIPageLeague::Load(const nlohmann::json& values) {
    // A missing key keeps the mode held so far. Modes 4 to 6 are taken; a 7 is logged as an error
    // and changes nothing.
    const int mode = values.value("mode", static_cast<int>(mode_));
    if (mode >= static_cast<int>(GameMode::Mode_BattleNew) && mode <= static_cast<int>(GameMode::Mode_BattleSurvival))
        mode_ = static_cast<GameMode>(mode);
    else
        eng::Log::Error(fmt::format("{}: mode {} is not a league mode", gameObject().name(), mode));
}

void UIPageLeague::Awake() {
    eng::BindWidgets(gameObject(), buttonStartGameEnable, buttonStartGameDisable, StartButtonText, Loading, MyRankText,
                     MyScoreText, RankChange, MyRankChange, SeasonCloseNotice, BonusActive, BonusRemainTime,
                     BonusShowAds);
    BindMessage("OnBack", [this] { OnBack(); });
    BindMessage("OnStartGame", [this] {
        if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
        OnStartGame();
    });
    BindMessage("OnStartGameDisable", [this] { OnStartGameDisable(); });
    BindMessage("OnShowRank", [this] { OnShowRank(); });
    BindMessage("OnShowAdsBonus", [this] { OnShowAdsBonus(); });
}

UIPage UIPageLeague::Page() const {
    switch (mode_) {
        case GameMode::Mode_Battle3VS3: return UIPage::page_Battle3VS3;
        case GameMode::Mode_BattleSurvival: return UIPage::page_BattleSurvival;
        default: return UIPage::page_BattleNew;
    }
}

void UIPageLeague::Init() {
    // The same text SetMyRank shows for rank 0, so a page without data reads like one without a
    // rank.
    if (MyRankText) MyRankText->SetText("#-");
    if (MyScoreText) MyScoreText->SetText("");
    if (MyRankChange) MyRankChange->SetText("");
}

void UIPageLeague::ChangePage(UIPage page) {
    // The page compares the requested page with its own and hides itself when they differ. Going
    // inactive also brings OnDisable, which gives up a start still pending.
    if (page != Page()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    GameManager::instance()->SetLobbyStage(2);
    EnterSlots();
    // Both buttons go off first, then CheckGameStartEnable brings back the one that fits. It reads
    // the slots' numbers, so EnterSlots has to come before it.
    shell::Show(buttonStartGameEnable, false);
    shell::Show(buttonStartGameDisable, false);
    CheckGameStartEnable();
    shell::Show(SeasonCloseNotice, false);
    if (ProfileChanged()) UpdateServerBattleModeCharacterInfo();
    SetBonusInfo();
    shell::Show(RankChange, false);
    if (MyRankChange) MyRankChange->SetText("");
    showAdsFlag = false;
    RequestRankInfo();
    // A start that is still out keeps its indicator (entry cannot end it).
    shell::Show(Loading, startPending_);
    shell::Show(StartButtonText, !startPending_);
    // Set by RequestRankInfo when the season answer found the page hidden; the popup is made up
    // for here, once.
    if (seaonChangeFlag) {
        seaonChangeFlag = false;
        if (UIPopupManager* p = Popups()) p->OpenPopup_NewSeason(static_cast<int>(mode_));
    }
    EnterAfter();
}

void UIPageLeague::OnMessage(const UIMessage& message) {
    if (!gameObject().activeInHierarchy()) return;
    // The slots come first: CheckGameStartEnable and TeamChanged below read the numbers they have
    // just taken.
    SlotMessage(message);
    switch (message.messageID) {
        case UIMessageDefine::SkipAdsEnd: ShowWait(kRankChangeDelaySeconds, [this] { SetRankChange(); }); break;
        case UIMessageDefine::MyRankLoadBattleMode: SetMyRank(); break;
        case UIMessageDefine::SelectBattleModeCharacter:
            CheckGameStartEnable();
            TeamChanged();
            break;
        default: break;
    }
}

// Three separate holds: a start request that is out, a visible Loading indicator and the derived
// page's own Busy. A layout without Loading simply lacks the second.
bool UIPageLeague::CheckGoBack() const { return !startPending_ && !(Loading && Loading->activeSelf()) && !Busy(); }

void UIPageLeague::OnBack() {
    Click();
    if (!CheckGoBack()) return;
    UIManager* ui = UIManager::instance();
    // A press that arrives when another page is already current must not send the player to the
    // main page.
    if (ui->GetCurrentPage() == Page()) ui->ChangeLobbyPage(UIPage::page_Main);
}

void UIPageLeague::OnShowRank() {
    Click();
    UIPopupManager* p = Popups();
    if (!p) return;
    if (Online()) p->OpenPopup_BattleModeRanking(static_cast<int>(mode_));
    else p->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoNetworkWord);
}

bool UIPageLeague::Online() const {
    UIPopupManager* p = Popups();
    // Without a popup manager or a network port the page counts as offline, so a start leads to
    // the offline offer.
    return p && p->ports().network && p->ports().network->IsReachable();
}

UIPopupManager* UIPageLeague::Popups() const { return UIManager::instance()->GetPopup(); }

std::string UIPageLeague::UserId() { return UserDataManager::instance()->GetUserKeyVer2(); }

void UIPageLeague::ShowStartButtons(bool usable) {
    shell::Show(buttonStartGameEnable, usable);
    shell::Show(buttonStartGameDisable, !usable);
}

// ---- profile upload ----

void UIPageLeague::UpdateServerBattleModeCharacterInfo() {
    UserDataManager* data = UserDataManager::instance();
    // Two remembered strings decide whether to send: storedProfile_, the last one the server
    // confirmed, and sendingProfile_, the last one sent and not yet answered. If A is out and the
    // team becomes B, B differs from both and goes out too. A's answer then neither clears
    // sendingProfile_, which is B, nor resets the flag; B's answer does both.
    const std::string profile = data->GetBattleModeUserInfo(mode_);
    // An incomplete team has nothing to send; the flag stays until a profile is stored.
    if (profile.empty()) return;
    // A reference into the save, so the assignments below set the flag itself.
    bool& changed = ChangedFlag(*data, mode_);
    if (profile == storedProfile_) {
        changed = false;
        return;
    }
    // The same profile on its way already: one upload is enough.
    if (profile == sendingProfile_) return;
    // Until the server has stored it, the profile counts as changed: a failed upload goes out
    // again at the next page opening or match start.
    changed = true;
    sendingProfile_ = profile;
    // Copied for the callback, which still has to reset the right flag in the save when the page
    // is gone.
    const GameMode mode = mode_;
    eng::WeakRef<UIPageLeague> self(this);
    BattleModeComs::instance()->RequestUpdateMyInfo(mode, UserId(), profile, [self, mode, profile](int result) {
        UIPageLeague* page = self.get();
        if (page && page->sendingProfile_ == profile) page->sendingProfile_.clear();
        // Any other result leaves the flag set, which is what brings the upload round again.
        if (result != 1) return;
        if (page) page->storedProfile_ = profile;
        // A team that changed again meanwhile stays changed.
        UserDataManager* d = UserDataManager::instance();
        if (d->GetBattleModeUserInfo(mode) == profile) d->ResetUpdateBattleModeData(mode);
    });
}

bool UIPageLeague::ProfileChanged() const {
    // Picks the same flag as ChangedFlag does, here for reading; the two mappings have to stay
    // alike.
    const UserDataManager* d = UserDataManager::instance();
    return mode_ == GameMode::Mode_BattleNew    ? d->updateBattleModeNewData
           : mode_ == GameMode::Mode_Battle3VS3 ? d->updateBattleMode3VS3Data
                                                : d->updateBattleModeSurvivalData;
}

bool& UIPageLeague::ChangedFlag(UserDataManager& data, GameMode mode) {
    return mode == GameMode::Mode_BattleNew    ? data.updateBattleModeNewData
           : mode == GameMode::Mode_Battle3VS3 ? data.updateBattleMode3VS3Data
                                               : data.updateBattleModeSurvivalData;
}

// ---- rank and season ----

void UIPageLeague::RequestRankInfo() {
    BattleModeComs* coms = BattleModeComs::instance();
    const BattleModeData* data = coms->GetData(mode_);
    if (!data) return;
    // Copied before the request, so that the callback can compare it with the state after the
    // answer.
    const int stateBefore = data->seasonState;
    const GameMode mode = mode_;
    eng::WeakRef<UIPageLeague> self(this);
    coms->RequestGetMyRank(mode, UserId(), [self, mode, stateBefore](int) {
        UIPageLeague* me = self.get();
        if (!me) return;
        // The result code is not looked at: this draws whatever data is held, renewed or not.
        me->SetMyRank();
        BattleModeComs* c = BattleModeComs::instance();
        const BattleModeData* now = c->GetData(mode);
        // Only a step from state 0 to state 1 goes on. From 0 to 0, or from 1 to 1, the callback
        // ends here.
        if (!now || stateBefore != 0 || now->seasonState != 1) return;
        shell::Show(me->SeasonCloseNotice, false);
        // The season is asked for only while its number is still 0.
        if (now->seasonInfo.seasonNo != 0) return;
        c->RequestBattleModeSeasonInfo(mode, UserId(), UserDataManager::instance()->GetBattleModeSeasonNo(mode),
                                       [self, mode](int result) {
                                           UIPageLeague* page = self.get();
                                           if (result != 1 || !page) return;
                                           // The popup opens only over a visible page; otherwise
                                           // the flag leaves it to the next ChangePage.
                                           if (page->gameObject().activeInHierarchy()) {
                                               if (UIPopupManager* p = page->Popups())
                                                   p->OpenPopup_NewSeason(static_cast<int>(mode));
                                           } else {
                                               page->seaonChangeFlag = true;
                                           }
                                       });
    });
}

void UIPageLeague::SetMyRank() {
    const BattleModeData* data = BattleModeComs::instance()->GetData(mode_);
    if (!data) return;
    if (MyRankText) MyRankText->SetText(data->myRank == 0 ? "#-" : "#" + std::to_string(data->myRank));
    if (MyScoreText) MyScoreText->SetText(std::to_string(data->myScore));
}

void UIPageLeague::SetRankChange() {
    const BattleModeData* data = BattleModeComs::instance()->GetData(mode_);
    if (!data) return;
    const int start = data->myRankGameStart;
    const int now = data->myRank;
    // Rank 0 means no rank, so with a 0 on either side there is nothing to compare.
    if (start == 0 || now == 0) return;
    shell::Show(RankChange, true);
    if (!MyRankChange) return;
    // A smaller number is the better rank. From 40 to 25 gives the up word followed by " 40->25";
    // staying at 25 gives the kept word followed by " 25".
    const int word = now == start ? kRankKeptWord : now < start ? kRankUpWord : kRankDownWord;
    const TableManager* tables = TableManager::instance();
    std::string text = MyRankChange->text();
    if (const LanguageInfo* w = tables->GetLanguageWord(word, tables->DisplayLanguage())) {
        text = w->Text;
        if (w->FontSize > 0) MyRankChange->SetWordFontSize(w->FontSize);
    }
    if (now == start) text += " " + std::to_string(now);
    else text += " " + std::to_string(start) + "->" + std::to_string(now);
    MyRankChange->SetText(text);
}

// ---- HP bonus ----

int UIPageLeague::BonusStart() const {
    const UserDataManager* d = UserDataManager::instance();
    switch (mode_) {
        case GameMode::Mode_Battle3VS3: return d->BattleMode3VS3BonusTime();
        case GameMode::Mode_BattleSurvival: return d->BattleModeSurvivalBonusTime();
        default: return d->BattleModeNewBonusTime();
    }
}

void UIPageLeague::SetBonusStart(int t) {
    UserDataManager* d = UserDataManager::instance();
    switch (mode_) {
        case GameMode::Mode_Battle3VS3: d->SetBattleMode3VS3BonusTime(t); break;
        case GameMode::Mode_BattleSurvival: d->SetBattleModeSurvivalBonusTime(t); break;
        default: d->SetBattleModeNewBonusTime(t); break;
    }
}

std::string UIPageLeague::BonusText(float left) {
    // Fractions are dropped and a negative rest counts as 0: 3725.9 becomes 01:02:05.
    const long long whole = static_cast<long long>(std::floor(std::max(0.0f, left)));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, (whole % 3600) / 60, whole % 60);
}

void UIPageLeague::SetBonusInfo() {
    // An older countdown would go on writing the same text and would switch the bonus off at its
    // own end.
    bonusCo_.Stop();
    // Start plus length minus now, summed as long long so that it cannot overflow an int. With a
    // start of 1000, a length of 3600 and a current time of 1900, 2700 seconds remain, shown as
    // 00:45:00.
    const long long remain = static_cast<long long>(BonusStart()) + GameConfig::instance()->GetBattleModeHPBonusTime() -
                             TimeManager::instance()->GetCurrentTime();
    if (remain <= 0) {
        shell::Show(BonusActive, false);
        shell::Show(BonusShowAds, true);
        return;
    }
    shell::Show(BonusActive, true);
    shell::Show(BonusShowAds, false);
    // The countdown takes an int, so a longer rest is cut to the largest one before the cast.
    bonusCo_ = StartCoroutine(StartBonusTime(static_cast<int>(std::min<long long>(remain, INT_MAX))));
}

eng::Task UIPageLeague::StartBonusTime(int waitTime) {
    TimeManager* clock = TimeManager::instance();
    float left = static_cast<float>(waitTime);
    int shown = waitTime;
    double last = clock->GetGameTime();
    if (BonusRemainTime) BonusRemainTime->SetText(BonusText(left));
    while (true) {
        co_await eng::NextFrame();
        const double now = clock->GetGameTime();
        // Takes off the game time that passed since the last frame, so the countdown does not
        // depend on the frame rate.
        left -= now - last;
        last = now;
        const int whole = static_cast<int>(std::floor(left));
        // The text is rebuilt only when the whole second changes: going from 59.98 to 59.96 leaves
        // it alone.
        if (whole != shown && BonusRemainTime) BonusRemainTime->SetText(BonusText(left));
        shown = whole;
        // Reached as soon as less than one second is left, since the floor is 0 then.
        if (shown <= 0) break;
    }
    // The same end state that SetBonusInfo shows for an expired bonus, so it appears without
    // opening the page again.
    shell::Show(BonusActive, false);
    shell::Show(BonusShowAds, true);
}

void UIPageLeague::OnShowAdsBonus() {
    Click();
    UIPopupManager* p = Popups();
    if (!p) return;
    if (!Online()) {
        p->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoNetworkWord);
        return;
    }
    if (showAdsFlag) return;
    showAdsFlag = true;
    // The guard falls with the video's answer or after this time, whichever comes first, so a
    // video that never answers does not block the button for good.
    ShowWait(kAdsGuardSeconds, [this] { showAdsFlag = false; });
    IRewardVideo* video = p->ports().video;
    if (!video) {
        eng::Log::Error("UIPageLeague: no reward video installed");
        return;
    }
    eng::WeakRef<UIPageLeague> self(this);
    video->ShowRewardVideo(AdsType::shopChest, [self](int result) {
        UIPageLeague* me = self.get();
        if (me) me->showAdsFlag = false;
        // The guard above is released for any result, but only a 1 earns the bonus.
        if (result != 1 || !me) return;
        // The start moves to now and nothing is added up: the bonus runs its full length from this
        // moment. It has to be stored before SetBonusInfo, which reads it back.
        me->SetBonusStart(TimeManager::instance()->GetCurrentTime());
        me->SetBonusInfo();
    });
}

void UIPageLeague::ShowWait(float time, std::function<void()> callback) { StartCoroutine(Wait(time, std::move(callback))); }

// The parameters are taken by value so that they live in the coroutine's frame across the wait; a
// reference could dangle by the time the callback runs.
eng::Task UIPageLeague::Wait(float time, std::function<void()> callback) {
    co_await eng::Wait(time);
    if (callback) callback();
}

// ---- the start request's lock ----

int UIPageLeague::LockForStart() {
    startPending_ = true;
    shell::Show(Loading, true);
    shell::Show(StartButtonText, false);
    // Each lock gets a new serial. Counting from 0, the first start gets 1; if its time runs out,
    // Unlock makes it 2, and the next start gets 3. A late answer carrying 1 is then refused,
    // although a start is pending again.
    const int serial = ++startSerial_;
    // The bound of an earlier start has no say over this one.
    boundCo_.Stop();
    boundCo_ = StartCoroutine(StartBound(serial));
    return serial;
}

// Accepts an answer once: Unlock clears the pending flag and raises the serial, so a repeated or
// late answer gets false and the caller must drop it.
bool UIPageLeague::TakeStartAnswer(int serial) {
    if (!startPending_ || serial != startSerial_) return false;
    Unlock();
    return true;
}

// The common end of a start, whether it was answered, ran out of time or was given up with the
// page.
void UIPageLeague::Unlock() {
    startPending_ = false;
    ++startSerial_;  // any answer still out is dropped
    boundCo_.Stop();
    shell::Show(Loading, false);
    shell::Show(StartButtonText, true);
}

eng::Task UIPageLeague::StartBound(int serial) {
    // A bound on a server's answer: over the web its seconds pass in real time too, however
    // fast frames run (a headless run steps them as fast as the machine allows).
    eng::HttpService* http = Requests(world());
    // Without a web service the 0 does not matter: the Until below ends at once when there is no
    // service to ask.
    const double realEnd = (http ? http->now() : 0) + kStartBoundSeconds;
    co_await eng::WaitRealtime(kStartBoundSeconds);
    eng::WeakRef<UIPageLeague> self(this);
    // The second wait holds on until the service's own clock has passed the bound too; if it
    // already has, this ends without delay.
    co_await eng::Until([self, realEnd] {
        UIPageLeague* me = self.get();
        eng::HttpService* service = me ? Requests(me->world()) : nullptr;
        return !service || service->now() >= realEnd;
    });
    // The request may have been answered, or a newer start may have taken the lock, while this
    // waited.
    if (!startPending_ || serial != startSerial_) co_return;
    eng::Log::Warning(fmt::format("{}: the start request did not answer in time", gameObject().name()));
    // Released before StartTimedOut, so that a page can offer another start from there.
    Unlock();
    StartTimedOut();
}

void UIPageLeague::OnDisable() {
    // A page that is left gives up its start: the lock never outlives the page.
    if (startPending_) Unlock();
}

void UIPageLeague::ErrorReport() {
    const char* text = mode_ == GameMode::Mode_Battle3VS3        ? "BattleMode3VS3 GameStartError"
                       : mode_ == GameMode::Mode_BattleSurvival ? "BattleModeSurvival GameStartError"
                                                                 : "BattleModeNew GameStartError";
    BattleModeComs::instance()->RequestSendError(mode_, UserId(), text);
}

void UIPageLeague::StartFailed() {
    eng::WeakRef<UIPageLeague> self(this);
    if (UIPopupManager* p = Popups())
        p->OpenPopup_Notice(UIPopupOKStype::OKCancel, kOfflineOfferWord, [self](int result) {
            if (UIPageLeague* me = self.get(); me && result == 1) me->StartGameOfflineMode();
        });
    ErrorReport();
}
