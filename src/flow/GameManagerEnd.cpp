// Leaving a match, the lobby popups on arrival, the league unlock, the idle rewards of the
// training rooms, the local notifications and the exit.
#include <cmath>

#include "battle/match/GamePlayManager.h"
#include "battle/ports/BattlePorts.h"
#include "ports/INetworkReachability.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/host/Notifications.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"

#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/tutorial/UITutorialManager.h"
#include "online/league/BattleModeComs.h"
#include "platform/AdManager.h"

namespace {

void Broadcast(UIMessageDefine id) {
    UIMessage m;
    m.messageID = id;
    UIMessageProcess::instance()->ProcessMessage(m);
}

// Shared by EndPlay and CheckUnlockBattleModeNew. Result 1 takes the player to the main page; with
// another result the current page stays as it is.
void OpenUnlockPopup() {
    UIManager* ui = UIManager::instance();
    if (UIPopupManager* popups = ui->GetPopup())
        popups->OpenPopup_BattleModeUnlock([](int result) {
            if (result == 1) UIManager::instance()->ChangeLobbyPage(UIPage::page_Main);
        });
}

}  // namespace

// The match is cleared and hidden before the page changes. The page then follows from gameMode, so
// the mode must still be that of the match being left. The win, world tour and offline flags are
// read or dropped only after the page switch, which leaves them at false for the next match.
void GameManager::EndPlay(bool gameEnd) {
    isGameEndResult = gameEnd;
    if (GamePlayManager* match = world().FindObjectOfType<GamePlayManager>(true)) {
        match->GameEndClear();
        match->gameObject().root()->SetActive(false);
    }
    if (GamePlay) GamePlay->SetActive(false);
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayBGSND();  // the lobby's music again
    UIManager* ui = UIManager::instance();
    switch (gameMode) {
        case GameMode::Mode_Battle3VS3:
            ui->ChangeLobbyPage(UIPage::page_Battle3VS3);
            break;
        case GameMode::Mode_BattleNew:
            ui->ChangeLobbyPage(UIPage::page_BattleNew);
            break;
        case GameMode::Mode_BattleSurvival:
            ui->ChangeLobbyPage(UIPage::page_BattleSurvival);
            break;
        case GameMode::Mode_WorldTour:
            if (CharacterSelectStage) CharacterSelectStage->SetActive(true);
            if (LobbyStage) LobbyStage->SetActive(false);
            ui->ChangeLobbyPage(UIPage::page_WorldTour);
            // This notice was raised while the play or main page was showing. Taking it here means
            // CheckStartBattleModeTutorial will not act on it again. The win flag is dropped as
            // well, so the rating popup further down cannot open together with the unlock popup.
            if (battleModeUnlockNotice) {
                battleModeUnlockNotice = false;
                SetPlayWinFlag = false;
                OpenUnlockPopup();
            }
            break;
        default:
            if (CharacterSelectStage) CharacterSelectStage->SetActive(false);
            if (LobbyStage) LobbyStage->SetActive(true);
            ui->ChangeLobbyPage(UIPage::page_Main);
            // On the main page the flag does not outlive this call, whatever gameEnd was. The
            // modes with a page of their own keep it until ResetGameEndResult or the next
            // StartPlay.
            isGameEndResult = false;
            break;
    }
    UserDataManager* data = UserDataManager::instance();
    if (SetPlayWinFlag && !tutorial) {
        const int w = data->GetAchieveRecord(AchieveType::BattleWin);
        // The rating popup comes on every fifth win while the review state is 0: at 5, 10 and 15
        // wins, but not at 7. The win flag tested above keeps a lost match at a standing count of
        // 10 from asking again.
        if (w >= 5 && data->GetReviewState() == 0 && w % 5 == 0)
            if (UIPopupManager* popups = ui->GetPopup()) popups->OpenPopup_Rate();
    }
    SetPlayWinFlag = false;
    CheckClearWorldTour = false;
    battleModeOfflineMode = false;
    INetworkReachability* network = BattlePorts::Network();
    const bool reachable = network && network->IsReachable();
    // The ad needs a finished match, no pending reward, no tutorial and a reachable network. A
    // finished match leads to SkipAdsEnd either way, from the ad's callback or directly, so a
    // listener waiting for it is not left hanging. A match left with gameEnd false gets neither ad
    // nor message.
    if (!showGameEndReward && gameEnd && !tutorial && !tutorialGameFail && reachable) {
        AdManager::instance()->ShowInterstitial([](int) { Broadcast(UIMessageDefine::SkipAdsEnd); });
    } else if (gameEnd) {
        Broadcast(UIMessageDefine::SkipAdsEnd);
    }
    // Cleared after the test above has read it, so one SetShowGameEndReward call holds back the ad
    // of a single EndPlay.
    showGameEndReward = false;
}

void GameManager::ShowLobbyPopup() {
    UserDataManager* data = UserDataManager::instance();
    UIManager* ui = UIManager::instance();
    UIPopupManager* popups = ui->GetPopup();
    // The starter pack follows the daily missions. This lambda captures nothing and fetches the
    // managers again, because as the mission popup's callback it can run after ShowLobbyPopup has
    // returned.
    auto close = [] {
        UserDataManager* d = UserDataManager::instance();
        UIPopupManager* p = UIManager::instance()->GetPopup();
        if (p && !d->CheckClearAllStarterPack()) p->OpenPopup_StarterPack();
    };
    // When the mission popup is not due, the chain goes straight to its second step. The flag on
    // the UI manager keeps the missions from opening again on a later lobby visit while it stays
    // set.
    if (!data->GetTutorialFinish() || data->IsFinishCompletMission() || ui->showDailyMissionPopup || !popups) {
        close();
    } else {
        ui->showDailyMissionPopup = true;
        popups->OpenPopup_DailyMission(close);
    }
    eng::Log::Info("ShowLobbyPopup " + std::to_string(data->GetUserCharacterCount()));
    // The league key is built on the user key: on a first start that key is made before the
    // season queries, or they would go out with a stand-in key that the user key then replaces.
    CreateUserKey(0);
    BattleModeComs* league = BattleModeComs::instance();
    const std::string key = data->GetUserKeyVer2();
    // The outer lambda may capture by reference because it is called only inside this function.
    // The inner callback holds just popupMode, by value, since the answer can arrive when the
    // locals are gone. Only result 1 opens the season popup.
    auto ask = [&](GameMode mode, int popupMode) {
        league->RequestBattleModeSeasonInfo(mode, key, data->GetBattleModeSeasonNo(mode), [popupMode](int result) {
            if (result != 1) return;
            if (UIPopupManager* p = UIManager::instance()->GetPopup()) p->OpenPopup_NewSeason(popupMode);
        });
    };
    ask(GameMode::Mode_BattleSurvival, 6);
    // Survival is asked about for everyone, 3VS3 only from three characters on, the same count at
    // which CheckUnlockBattleModeNew reports the league modes.
    if (data->GetUserCharacterCount() > 2) ask(GameMode::Mode_Battle3VS3, 5);
}

void GameManager::CheckUnlockBattleModeNew() {
    // The count must be exactly 3, so a player who already owns more is not told again.
    if (UserDataManager::instance()->GetUserCharacterCount() != 3) return;
    switch (UIManager::instance()->GetCurrentPage()) {
        case UIPage::page_Play:
        case UIPage::page_Main:
            // During play or on the main page the popup would come at the wrong moment, so only
            // the notice is stored. EndPlay takes it after a world tour match, otherwise
            // CheckStartBattleModeTutorial does.
            battleModeUnlockNotice = true;
            break;
        case UIPage::page_CharacterSelect:
        case UIPage::page_WorldTourCharacterSelect:
            OpenUnlockPopup();
            break;
        default:
            break;
    }
}

// The league modes are announced on the main page; a player who has not seen the league
// introduction is shown it then, unless another tutorial holds the screen.
void GameManager::CheckStartBattleModeTutorial() {
    if (!battleModeUnlockNotice) return;
    // Cleared before anything else, so the announcement goes out once per notice. The broadcast is
    // sent even when the introduction is then held back by the test below.
    battleModeUnlockNotice = false;
    Broadcast(UIMessageDefine::LobbyEnableBattleMode);
    if (tutorial || tutorialGameFail || UserDataManager::instance()->GetUserData().tutorialGameModeNewFinish) return;
    if (UITutorialManager* t = Tutorial()) t->StartBattleModeTutorial();
}

// The rooms store what their trainees earned while the game was away, up to each room's cap.
void GameManager::CheckIdleReward() {
    UserDataManager* data = UserDataManager::instance();
    const int logout = data->GetLogoutTime();
    // Zero or less means no absence is waiting to be paid out.
    if (logout <= 0) return;
    // A clock that was set back gives a negative span, which earns nothing; the stamp is still
    // cleared at the end.
    const int e = TimeManager::instance()->GetCurrentTime() - logout;
    if (e > 0) {
        const float seconds = static_cast<float>(e);
        for (const auto& [roomNo, room] : TableManager::instance()->lobbyTraiingInfo) {
            // Room numbers in the table start one above the slot index of the save, so room 1
            // reads slot 0.
            UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(roomNo - 1);
            if (!slot || slot->characterNo <= 0) continue;
            // Fractions are dropped per absence. With 0.25 gold a second and 3601 seconds, 900.25
            // becomes 900; on top of 300 stored gold that makes 1200, and a cap of 1000 leaves
            // 1000.
            const float gold = std::floor(room.IdleGoldPerSec * seconds);
            const float gem = std::floor(room.IdleGemPerSec * seconds);
            // Clamped in floating point first, so a long absence cannot overflow the int.
            const float goldSum = std::min(static_cast<float>(slot->saveGoldAmount) + gold,
                                           static_cast<float>(room.MaxSaveGoldAmount));
            const float gemSum = std::min(static_cast<float>(slot->saveGemAmount) + gem,
                                          static_cast<float>(room.MaxSaveGemAmount));
            slot->saveGoldAmount = static_cast<int>(goldSum);
            slot->saveGemAmount = static_cast<int>(gemSum);
        }
        Broadcast(UIMessageDefine::UpdateTrainingReward);
    }
    // Clearing the stamp keeps a second call from paying the same absence twice.
    data->SetLogoutTime(0);
}

// Writes the stamp that CheckIdleReward subtracts from the current time on return.
void GameManager::SaveIdleRewardInfo() { UserDataManager::instance()->SetLogoutTime(TimeManager::instance()->GetCurrentTime()); }

void GameManager::ReserveNotificationMessage() {
    UserDataManager* data = UserDataManager::instance();
    if (data->GetNotificationState() == 1 || !data->GetTutorialFinish()) return;
    TableManager* tables = TableManager::instance();
    const LanguageType language = GetLanguageType();
    auto word = [&](int code, const char* missing) {
        const LanguageInfo* w = tables->GetLanguageWord(code, language);
        return w ? w->Text : std::string(missing);
    };
    const std::string title = word(701, "Tobrel");
    static constexpr float kColor[4] = {0.0f, 0.6f, 1.0f, 1.0f};
    auto schedule = [&](int delay, int text) { eng::Notifications::Schedule(delay, title, word(text, ""), kColor); };

    TimeManager* time = TimeManager::instance();
    const GameConfig* config = GameConfig::instance();
    const int now = time->GetCurrentTime();
    const int chest = data->ShopChestRefreshTime() + config->GetChestRefreshTime() - now;
    // The notice comes ten seconds after the chest is due, and none is made for a chest due within
    // ten seconds or already due. With 600 seconds left it is scheduled in 610.
    if (chest > 10) schedule(chest + 10, 703);
    const int card = data->GetShopCardRefreshTime() + config->GetCardRefreshTime() - now;
    if (card > 10) schedule(card + 10, 704);

    const int t = now % 86400;
    const int d0 = time->GetCurrentDayofWeek();
    auto weekend = [](int day) { return day == 6 || day == 0; };
    for (int j = 0, count = 5; j < count; ++j) {
        // The daily reminder is set for 12:00 on days 6 and 0 and for 19:00 on the others, in
        // seconds from midnight.
        const int hour = weekend((d0 + j) % 7) ? 43200 : 68400;
        const int delay = j * 86400 - t + hour;
        // Only today's hour can have passed, as each later day adds 86400. Raising count replaces
        // the skipped day: at 20:00 on a weekday the delay is -3600, so days 1 to 5 are used and
        // five reminders still go out.
        if (delay < 0) {
            ++count;
            continue;
        }
        schedule(delay, 702);
    }
    const int remain = time->GetNextDayRemainTime();
    // Counted from the coming midnight: 388800 is four days plus 12 hours, 414000 four days plus
    // 19 hours, which falls on day d0 + 5. The next line adds six days instead and lands on the
    // same weekday as today.
    schedule(remain + (weekend((d0 + 5) % 7) ? 388800 : 414000), 705);
    schedule(remain + (weekend(d0) ? 561600 : 586800), 705);

    for (const auto& [roomNo, room] : tables->lobbyTraiingInfo) {
        UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(roomNo - 1);
        if (!slot || slot->characterNo <= 0) continue;
        const float gain = std::floor(room.IdleGoldPerSec * 28800.0f);
        // Asks whether the room's gold reaches its cap within 28800 seconds, eight hours. At 0.5 a
        // second the gain is 14400, so 600 stored gold meets a cap of 15000. One notice covers all
        // rooms, hence the break.
        if (static_cast<float>(slot->saveGoldAmount) + gain >= static_cast<float>(room.MaxSaveGoldAmount)) {
            schedule(28800, 706);
            break;
        }
    }
}

void GameManager::ApplicationExit() {
    // A second exit request would schedule the notices again and start another quit.
    if (exiting_) return;
    exiting_ = true;
    SaveIdleRewardInfo();
    ReserveNotificationMessage();
    // The world quits from a coroutine, kExitSeconds later, after the logout stamp and the notices
    // have been set.
    StartCoroutine(QuitLater());
}

eng::Task GameManager::QuitLater() {
    co_await eng::Wait(kExitSeconds);
    world().Quit();
}
