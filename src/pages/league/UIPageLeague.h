#pragma once
// What the three league pages share: the league rank and score with the season check and the
// new-season popup, the HP bonus with its reward video and countdown, the rank change after a
// match, the back button and back key, the ranking button, the profile upload and the start
// request's lock. A page differs by its league mode (layout value {"mode": 4, 5 or 6}), its team
// slots and how it starts a match.
//
// A start request locks the page (the waiting indicator shows, the start button, the back button
// and the back key do nothing) until its answer, and never longer than the request's bound: a
// start that has not answered by then counts as failed, and a late answer is dropped.
#include <functional>
#include <string>

#include "data/types/GameMode.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "lobby/UILobby.h"

class UIPopupManager;
class UserDataManager;

class UIPageLeague : public UILobby {
public:
    // The HTTP layer gives up on a request after 20 s; the page waits one second more for the
    // failure to reach it before it unlocks itself.
    static constexpr float kStartBoundSeconds = 21.0f;
    static constexpr float kAdsGuardSeconds = 1.0f;
    static constexpr float kRankChangeDelaySeconds = 2.0f;
    static constexpr int kNoNetworkWord = 430;
    static constexpr int kOfflineOfferWord = 486;
    static constexpr int kRankUpWord = 487;
    static constexpr int kRankDownWord = 488;
    static constexpr int kRankKeptWord = 489;

    GameMode Mode() const { return mode_; }
    UIPage Page() const;

    void Init() override;
    void ChangePage(UIPage page) override;
    void OnMessage(const UIMessage& message) override;
    bool CheckGoBack() const override;

    void OnBack();
    void OnShowRank();
    void OnShowAdsBonus();
    virtual void OnStartGame() = 0;
    virtual void OnStartGameDisable() = 0;

    // Uploads the mode's profile unless the server has it or it is on its way; a match start
    // calls it when no character was set at entry or the profile changed since the last upload.
    void UpdateServerBattleModeCharacterInfo();
    bool ProfileChanged() const;
    void SetBonusInfo();
    void RequestRankInfo();
    void SetMyRank();
    void SetRankChange();
    void ShowWait(float time, std::function<void()> callback);

    bool startPending() const { return startPending_; }
    bool noCharacterSet() const { return noCharacterSet_; }
    // "00:00:00" from seconds left (hours may run past 99).
    static std::string BonusText(float left);

    // {"mode": 4}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnDisable() override;

protected:
    // The page's own parts of entry: the slots first, then the rest after the shared entry.
    virtual void EnterSlots() = 0;
    virtual void EnterAfter() {}
    virtual void CheckGameStartEnable() = 0;
    // A message while shown: the slots first, then SelectBattleModeCharacter's team check.
    virtual void SlotMessage(const UIMessage& message) = 0;
    virtual void TeamChanged() = 0;
    // What the back key and back button wait for besides the start request.
    virtual bool Busy() const { return false; }

    // The start request's lock: a serial that the answer must still match.
    int LockForStart();
    bool TakeStartAnswer(int serial);
    void Unlock();
    // The start failed: notice 486 offering the offline match, and the error report.
    void StartFailed();
    virtual void StartGameOfflineMode() = 0;
    // Called when the bound passes with no answer; the page then reports the failure.
    virtual void StartTimedOut() { StartFailed(); }
    bool Online() const;
    void ShowStartButtons(bool usable);
    UIPopupManager* Popups() const;
    // The player's league id for the league server.
    static std::string UserId();
    void SetNoCharacterSet(bool set) { noCharacterSet_ = set; }

    eng::WidgetRef<eng::GameObject> buttonStartGameEnable{"StartGame/Enable"};
    eng::WidgetRef<eng::GameObject> buttonStartGameDisable{"StartGame/Disable"};
    eng::WidgetRef<eng::GameObject> StartButtonText{"StartGame/Enable/Label"};
    eng::WidgetRef<eng::GameObject> Loading{"StartGame/Loading"};
    eng::WidgetRef<eng::Text> MyRankText{"MyRank/RankText"};
    eng::WidgetRef<eng::Text> MyScoreText{"MyRank/ScoreText"};
    eng::WidgetRef<eng::GameObject> RankChange{"RankChange"};
    eng::WidgetRef<eng::Text> MyRankChange{"RankChange/Text"};
    eng::WidgetRef<eng::GameObject> SeasonCloseNotice{"SeasonCloseNotice"};
    eng::WidgetRef<eng::GameObject> BonusActive{"Bonus/Active"};
    eng::WidgetRef<eng::Text> BonusRemainTime{"Bonus/Active/RemainTime"};
    eng::WidgetRef<eng::GameObject> BonusShowAds{"Bonus/ShowAds"};

protected:
    // The mode a page has when its layout names none.
    void SetDefaultMode(GameMode mode) { mode_ = mode; }

private:
    static bool& ChangedFlag(UserDataManager& data, GameMode mode);
    eng::Task StartBonusTime(int waitTime);
    eng::Task Wait(float time, std::function<void()> callback);
    eng::Task StartBound(int serial);
    void ErrorReport();
    int BonusStart() const;
    void SetBonusStart(int t);

    GameMode mode_ = GameMode::Mode_BattleNew;
    bool noCharacterSet_ = true;
    bool seaonChangeFlag = false;
    bool showAdsFlag = false;
    bool startPending_ = false;
    int startSerial_ = 0;
    std::string sendingProfile_;  // the profile of the upload under way
    std::string storedProfile_;   // the last profile the server stored in this run
    eng::Coroutine bonusCo_;
    eng::Coroutine boundCo_;
};
