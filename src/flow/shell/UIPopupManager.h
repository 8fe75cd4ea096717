#pragma once
// The popup stack: every popup of the game screen is an object under this one, switched on and
// off. Open popups sit on a stack over one dim background; the currency display's shown groups
// and enable flag are kept with each entry and given back when it closes; UI messages reach
// every open popup; one typed opener per popup. Pushes and pops asked for during a frame are
// applied in order at its end, so a popup closing itself from its own button, or a message
// handler opening another popup, never changes the stack under the code walking it.
//
// A popup object already on the stack is not pushed a second time. A notice asked for while a
// notice is open waits, and shows once the open one (and every notice before it) has closed.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "battle/ports/IResultPopups.h"
#include "core/UIMessage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "flow/shell/PopupPorts.h"
#include "flow/shell/UIPopupOKStype.h"

struct FindChestInfo;
struct FindChestList;
struct FindChestResult;
struct GameResultInfo;
class UIPopup;
class UIPopup_Notice;
namespace eng {
class GameObject;
}

class UIPopupManager : public eng::Component, public IResultPopups {
public:
    using Action = std::function<void()>;
    using Result = std::function<void(int)>;

    // One stack entry: the popup and the currency display as it was when the popup opened.
    // The names keep the stored order, which is positional: rankUI holds the rank points'
    // group, gemUI the gold group and goldUI the gem group (groups 0, 1, 2).
    struct OpenPopupInfo {
        eng::GameObject* popup = nullptr;
        bool rankUI = true;
        bool gemUI = true;
        bool goldUI = true;
        bool goldgemEnable = true;
    };

    static constexpr float kLoadingSeconds = 20;

    void FirstInit() {}
    void Init();
    // Asks for a push; false when the popup is missing or already on the stack.
    bool OpenPopup(eng::GameObject* popup);
    // Asks for the top popup to close. True when one closes, or when the top popup ignores the
    // back key (backButton) and the key is thereby used up; false when the stack is empty.
    bool ClosePopup(bool backButton);
    void OnMessage(const UIMessage& message);
    void ShowLoadingUI(bool enable);
    void ShowWait(float seconds, Action callback);
    eng::GameObject* GetChestOpen2RewardItem() const;

    // The typed openers.
    void OpenPopup_Setting();
    void OpenPopup_DailyMission(Action close);
    void OpenPopup_TagMatchInfo();
    void OpenPopup_Rate();
    void OpenPopup_ChestShop(int type);
    void OpenPopup_GameResult(GameResultInfo& resultInfo) override;
    void OpenPopup_ChestOpen(const FindChestResult& result, Action finishCallback);
    void OpenPopup_ChestOpen2(const FindChestList& reward, eng::GameObject* chest, Action finishCallback);
    void OpenPopup_CardOpen(const FindChestInfo& info, Action finish);
    void OpenPopup_Upgrade(int upgradeType, int upgradeItem);
    void OpenPopup_Notice(UIPopupOKStype type, int stringCode, Result callback = {});
    // An OK notice that waits for the lobby to be up (LobbyReady) when asked for during start-up,
    // so it shows above the lobby's own first popups.
    void OpenNoticeWhenReady(int stringCode);
    // The lobby's start-up is done: the notices that waited for it open.
    void LobbyReady();
    void OpenPopup_Probabilities();
    void OpenPopup_Ranking();
    void OpenPopup_ChangeNickName();
    // After a rename: the highscore board's cached own row (under its old key) takes the new name.
    void UpdateRankMyInfo(const std::string& userKey);
    void OpenPopup_NewSeason(int mode);
    void OpenPopup_TrainingCharacterSelect(int slotNo);
    void OpenPopup_TrainingDouble(int slotNo);
    void OpenPopup_TrainingRewardInfo(int slotNo, int gold, int gem);
    void OpenPopup_CardRefersh(Result result);
    void OpenPopup_BattleModeSelectCharacter(int slotNo);
    void OpenPopup_BattleModeRanking(int mode);
    void OpenPopup_BattleModeGameResult(GameResultInfo& resultInfo) override;
    void OpenPopup_BattleModeUnlock(Result callback);
    void OpenPopup_StarterPack();
    void OpenPopup_StarterPackComplete();

    // The stack as applied (bottom first), and whether a popup is on it or asked for.
    const std::vector<OpenPopupInfo>& stack() const { return currentPopup2; }
    int openCount() const { return static_cast<int>(logical_.size()); }
    bool IsOpen(const eng::GameObject* popup) const;
    eng::GameObject* top() const { return logical_.empty() ? nullptr : logical_.back().get(); }
    int waitingNotices() const { return static_cast<int>(waitingNotices_.size()); }
    eng::GameObject* popupBG() const { return PopupBG; }
    eng::GameObject* loading() const { return Pop_Loading; }
    UIPopup_Notice* notice() const;

    // The services the popups reach (installed by the game's wiring), and the tutorial hooks
    // they call (none running while no tutorial director is installed).
    void SetPorts(const PopupPorts& ports) { ports_ = ports; }
    const PopupPorts& ports() const { return ports_; }
    ITutorialHooks& tutorial() const;

    void Awake() override;

private:
    struct Request {
        bool push = false;
        OpenPopupInfo entry;  // push: the popup and its snapshot
    };
    struct WaitingNotice {
        UIPopupOKStype type;
        int stringCode;
        Result callback;
    };

    void BindWidgets();
    void InitRankingLists();
    bool IgnoresBackKey(const eng::GameObject* popup) const;
    void Schedule();
    void ApplyRequests();
    void ApplyPush(const OpenPopupInfo& entry);
    void ApplyPop();
    void OpenNextNotice();
    // A reveal over the shop hides the shop while it runs; the finish shows it again.
    Action HideShopDuring(Action finish);
    eng::Task HideLoadingLater();
    eng::Task WaitThen(float seconds, Action callback);

    eng::GameObject* PopupBG = nullptr;
    eng::GameObject* Popup_Setting = nullptr;
    eng::GameObject* Popup_DailyMission = nullptr;
    eng::GameObject* Popup_TagMatchInfo = nullptr;
    eng::GameObject* Popup_Rate = nullptr;
    eng::GameObject* Popup_ChestShop = nullptr;
    eng::GameObject* Popup_GameResult = nullptr;
    eng::GameObject* Popup_ChestOpen = nullptr;
    eng::GameObject* Popup_ChestOpen2 = nullptr;
    eng::GameObject* Pop_BuyCardItem = nullptr;
    eng::GameObject* Pop_Upgrade = nullptr;
    eng::GameObject* Pop_Notice = nullptr;
    eng::GameObject* Pop_Probabilities = nullptr;
    eng::GameObject* Pop_Rank = nullptr;
    eng::GameObject* Pop_ChangeNickName = nullptr;
    eng::GameObject* Pop_NewSeason = nullptr;
    eng::GameObject* Pop_TrainingCharacterSelect = nullptr;
    eng::GameObject* Pop_TrainingDouble = nullptr;
    eng::GameObject* Pop_IdleReward = nullptr;
    eng::GameObject* Pop_CardRefresh = nullptr;
    eng::GameObject* Pop_BattleModeSelectCharacter = nullptr;
    eng::GameObject* Pop_RankingBattleMode = nullptr;
    eng::GameObject* Pop_BattleModeGameResult = nullptr;
    eng::GameObject* Pop_BattleModeUnlock = nullptr;
    eng::GameObject* Pop_StarterPack = nullptr;
    eng::GameObject* Pop_StarterPackComplete = nullptr;
    eng::GameObject* Pop_Loading = nullptr;
    eng::Coroutine loadingCo;
    std::vector<OpenPopupInfo> currentPopup2;  // the stack as applied, the last entry on top

    std::vector<eng::WeakRef<eng::GameObject>> logical_;  // the stack with the requests applied
    std::deque<Request> requests_;
    std::deque<WaitingNotice> waitingNotices_;
    std::vector<int> startUpNotices_;
    bool lobbyReady_ = false;
    bool scheduled_ = false;
    bool applying_ = false;
    bool bound_ = false;
    PopupPorts ports_;
};
