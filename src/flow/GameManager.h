#pragma once
// The game flow controller of the game screen: its start-up in a fixed order, the current mode
// with the selections the lobby pages, the battle and the result popups hand each other, the
// match set-up of every mode, the way back from a match, the idle rewards of the training
// rooms, the local notifications and the exit. The screen shell, the battle display, the match
// controller, the match end and the fighters reach the game flow through it.
#include <memory>
#include <optional>
#include <vector>

#include "battle/display/IPlayFlow.h"
#include "battle/fighter/GamePlayCharacterInfo.h"
#include "battle/match/GameMatchInfo.h"
#include "battle/ports/IFighterProgress.h"
#include "battle/ports/IMatchEndFlow.h"
#include "battle/ports/IMatchFlow.h"
#include "core/SceneSingleton.h"
#include "data/save/UserBattleModeEnemyInfo.h"
#include "data/types/LanguageType.h"
#include "engine/time/Coroutine.h"
#include "flow/UserBattleSurvivalModeEnemyInfo.h"
#include "flow/shell/IShellFlow.h"
#include "popups/EconomyPorts.h"

class UIPlay;
namespace eng {
class GameObject;
}

class LobbyCharacter;
class LobbyCharacterStageList;
class UITutorialManager;

class GameManager : public SceneSingleton<GameManager>,
                    public IShellFlow,
                    public IPlayFlow,
                    public IMatchFlow,
                    public IMatchEndFlow,
                    public IFighterProgress,
                    public IEconomyFlow {
public:
    // A key the rank server reports as taken is replaced this many times at most.
    static constexpr int kMaxUserKeyRetries = 3;
    static constexpr float kExitSeconds = 0.5f;
    static constexpr float kAdsInitSeconds = 1.0f;

    // ---- start-up ----
    void OnCreate() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    // The lobby was opened by hand (tests): the start-up is not run on the first frame.
    // The lobby was opened by hand (tests, the interim screen): the start-up is not run on the
    // first frame, but the battle screen is built so matches can start.
    void OpenByHand();
    void InitTrainingRooms();
    bool InitReady() const { return initReady; }
    // Seconds since the process started, as the start-up's log lines give them.
    static double SecondsSinceLaunch();

    // ---- selections and flags ----
    GameMode GetGameMode() const override { return gameMode; }
    void SetGameMode(GameMode mode) override { gameMode = mode; }
    LanguageType GetLanguageType() const;
    bool IsGameEndResult() const { return isGameEndResult; }
    void ResetGameEndResult() { isGameEndResult = false; }
    bool IsTutorialState() const override { return tutorial; }
    bool IsTutorialGameFailState() const override { return tutorialGameFail; }
    void StartTutorialGameFailState() override { tutorialGameFail = true; }
    int BattleCharacterNo() const { return battleCharacterNo; }
    void SetBattleCharacterNo(int characterNo) override { battleCharacterNo = characterNo; }
    void SetPlayWin(bool win) override { SetPlayWinFlag = win; }
    bool playWin() const { return SetPlayWinFlag; }
    bool IsCheckClearWorldTour() const { return CheckClearWorldTour; }
    void SetCheckClearWorldTour() override { CheckClearWorldTour = true; }
    void SetIsCheckClearWorldTour(bool value) { CheckClearWorldTour = value; }
    int LastPlayWorldRound() const { return lastPlayWorldRound; }
    void SetLastPlayWorldRound(int roundNo) override { lastPlayWorldRound = roundNo; }
    bool BattleModeUnlockNotice() const { return battleModeUnlockNotice; }
    bool BattleModeOfflineMode() const { return battleModeOfflineMode; }
    void SetBattleModeOfflineMode(bool offline) { battleModeOfflineMode = offline; }
    bool IsBattleModeOfflineMode() const override { return battleModeOfflineMode; }
    void SetShowGameEndReward() { showGameEndReward = true; }
    eng::GameObject* GetLobbyStageList() const { return LobbyStage; }
    void SetLobbyStage(int state) override;
    void SetLobbyCharacter(int slot, int ninjaIndex);
    void RemoveLobbyCharacter(int slot);

    // ---- tutorials ----
    void StartTutorial();
    void EndTutorial();
    void EndGameFailTutorial();
    void EndBattleModeNewTutorial();
    // The chest popup's tutorial steps, handed to the director.
    void SelectChestReward() override;
    void SelectChestReward2() override;
    void ReLoadGame() override;

    // ---- user key ----
    void CreateUserKey() override { CreateUserKey(0); }
    void CreateUserKey(int retry);
    void SetUserKey(const std::string& userKey, int retry);

    // ---- match set-up ----
    void SetGameCharacterInfo(std::shared_ptr<std::vector<int>> selectList);
    void SetGameCharacterInfo(const std::vector<int>& selectList);
    void SetGameEnemyInfo(const UserBattleModeEnemyInfo& info) { newBattleModeEnemyInfo = info; }
    void SetSurvivalModeEnemyInfo(const UserBattleSurvivalModeEnemyInfo& info) { survivalModeEnemyInfo = info; }
    void SetSelectRoundNo(int roundNo) { selectRound = roundNo; }
    // The selections as kept for the next match (read by the lobby's tests and panels).
    const std::vector<int>& GameCharacterInfo() const { return *selectList; }
    int SelectRoundNo() const { return selectRound; }
    void StartPlay() override;
    // The set-up StartPlay hands to the match controller (the pools are emptied afterwards).
    std::shared_ptr<GameMatchInfo> BuildMatchInfo();
    // False, with a notice, when the current mode cannot start with the stored selections.
    bool CanStartPlay() const;
    GamePlayCharacterInfo GetEnemyCharacterInfo(int userCharacterLv, int userWeaponLv, int userSkillLv);
    int GetEnemyCharacterAI(int userCharacterLv, int userWeaponLv, int userSkillLv);
    const std::shared_ptr<GameMatchInfo>& lastMatchInfo() const { return lastMatch_; }

    // ---- end of play, lobby popups, idle rewards, exit ----
    void EndPlay(bool gameEnd) override;
    void ShowLobbyPopup();
    void CheckUnlockBattleModeNew() override;
    void CheckStartBattleModeTutorial() override;
    void CheckIdleReward();
    void SaveIdleRewardInfo();
    void ReserveNotificationMessage();
    void ApplicationExit() override;
    void ShowWait(float seconds, std::function<void()> callback);

    // ---- the battle's questions ----
    void SendCustomEvent(const std::string& name) override;
    bool IsAttackTutorialFinish() const override;
    void StartBattleTutorial() override;
    int GetLeagueRank(GameMode mode) const override;
    void EndBattleTutorial() override;
    void StartGameFailTutorial() override;
    bool GetTutorialFinish() const override;
    void UpdateDailyMissionRecord(DailyMissionType type, int count) override;
    void UpdateAchievementRecord(AchieveType type, int count) override;

private:
    struct PlayerLevels {
        int lv = 1, weaponLv = 1, skillLv = 0;
    };
    void StartInit();
    void FindStages();
    void TableFinish();
    void BuildBattleScreen();
    int DrawFrom(std::vector<int>& pool);
    void RefillCharacterPool();
    void RefillSkillPool();
    int RandomCharacterNo();
    GamePlayCharacterInfo PlayerFighter(int characterNo) const;
    GamePlayCharacterInfo OneOnOneFighter(int characterNo) const;
    void GenerateRed(GameMatchInfo& info, const GameMatchInfo::Team& blue, GameMatchInfo::Team& red, bool ownTeams);
    void FillLeague(GameMatchInfo& info, const GameMatchInfo::Team& blue, bool teamPerFighter);
    eng::Task Wait(float seconds, std::function<void()> callback);
    eng::Task QuitLater();
    // The tutorial layer of the UI, or null (logged once) when the screen has none.
    UITutorialManager* Tutorial() const;

    // Scene objects of the game screen (absent ones are skipped).
    eng::GameObject* GamePlay = nullptr;
    eng::GameObject* CharacterSelectStage = nullptr;
    eng::GameObject* LobbyStage = nullptr;
    UIPlay* play_ = nullptr;

    GameMode gameMode = GameMode::Mode_Battle;
    bool initReady = false;
    bool isGameEndResult = false;
    bool tutorial = false;
    bool tutorialGameFail = false;
    int battleCharacterNo = 0;
    int selectRound = 0;
    std::shared_ptr<std::vector<int>> selectList = std::make_shared<std::vector<int>>();
    UserBattleModeEnemyInfo newBattleModeEnemyInfo;
    std::optional<UserBattleSurvivalModeEnemyInfo> survivalModeEnemyInfo;
    std::vector<int> selectEnemyList;
    std::vector<int> selectSkillList;
    std::vector<int> selectAILvList;
    bool SetPlayWinFlag = false;
    LobbyCharacterStageList* rooms_ = nullptr;
    // The preview fighters standing on the character-select stage, one per slot.
    std::vector<eng::WeakRef<LobbyCharacter>> lobbyCharacters_;
    LobbyCharacter* LobbyCharacterAt(int slot);
    bool CheckClearWorldTour = false;
    int lastPlayWorldRound = 0;
    bool battleModeUnlockNotice = false;
    bool battleModeOfflineMode = false;
    bool showGameEndReward = false;

    std::shared_ptr<GameMatchInfo> lastMatch_;
    bool startUpDone_ = false;
    bool exiting_ = false;
    mutable bool tutorialMissingLogged_ = false;
};
