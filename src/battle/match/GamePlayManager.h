#pragma once
// Runs one match at a time in the battle arena: places the fighters, counts down, lets them
// fight, reacts to every knock-out with the slow-motion finish, scores rounds or advances
// relays, offers a revive, releases the HP pick-up and drives the team bars; when the match is
// decided it hands over to the match end. Switching the battle off ends all of it at once.
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/match/GameMatchInfo.h"
#include "battle/result/GameResultInfo.h"
#include "battle/fighter/IFighterMatch.h"
#include "battle/match/IMatchDisplay.h"
#include "battle/match/IMatchEnd.h"
#include "battle/ports/IMatchFlow.h"
#include "battle/match/IMatchSkills.h"
#include "battle/match/SceneLink.h"
#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

class CameraController;
class PlayCharacter;
namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

class GamePlayManager : public SceneSingleton<GamePlayManager>, public IFighterMatch {
public:
    using GameState = IFighterMatch::GameState;
    enum class PlayerID { blue = 0, red = 1, red2 = 2, red3 = 3, red4 = 4 };
    using FighterList = std::vector<PlayCharacter*>;

    // The game flow and the test scene.
    void InitPlay(std::shared_ptr<GameMatchInfo> info);
    void PlayStart();
    void GameEndClear();
    void SetPlayTestMode() { playTestMode = true; }

    // The fighters, the AI and the skills.
    GameState GetGameState() const override { return gameState; }
    GameState GetCurrentGameState() const { return gameState; }
    bool IsSurvivalMode() const override;
    bool IsTeamBattleMode() const override;
    void SetHPUI(int team, bool reset) override;
    void GameEnd(PlayCharacter* fighter, int defeatPlayerID) override;
    void AttackPlayer() override;
    Character* GetEnemy(Character* fighter, int team) override;

    // The display's buttons, pause and the revive answer.
    void Attack(int playerID);
    void UseSkill(int playerID);
    bool IsSkillEnable(int playerID);
    void UseSkill_BattleMode(int index);
    bool IsSkillEnable_BattleMode(int index);
    void SetGamePause(bool pause) { gamePause = pause; }
    bool GetGamePause() const { return gamePause; }
    void ContinueGame(int result);
    // The survival exit button, after the player fell.
    void ExitSurvivalMode();
    float GetInitTimeScale() const { return initTimeScale; }

    // Read by the match end, the display and the revive offer.
    const GameMatchInfo* matchInfoPtr() const { return matchInfo.get(); }
    GameMode gameMode() const { return matchInfo ? matchInfo->gameMode : GameMode::Mode_Battle; }
    GameResultInfo& resultInfo() { return gameResultInfo; }
    int defeatSide() const { return defeatTeamSide; }
    int blueScore() const { return PlayerBlueScore; }
    int redScore() const { return PlayerRedScore; }
    int survivalRank() const { return survivalModeRank; }
    void SetSurvivalRank(int rank) { survivalModeRank = rank; }
    int reviveCount() const { return reviveChangeCount; }
    bool itemDeployed() const { return ItemDeployed; }
    const std::vector<eng::WeakRef<eng::GameObject>>& releasedItems() const { return createItemList; }
    const FighterList& blueEnabled() const { return PlayerBlueEnableList; }
    const FighterList& redEnabled() const { return PlayerRedEnableList; }
    const FighterList& blueActive() const { return PlayerBlueActiveList; }
    const FighterList& redActive() const { return PlayerRedActiveList; }
    bool slowMotionRunning() const { return slowMotion_; }
    CameraController* cameraInUse() const { return cameraController.get(); }

    // The report flags the match end sets and the bounded wait reads.
    bool sendRank = true, recvRank = true, sendRank2 = true, recvRank2 = true;

    // The pick-up rule: the sides' HP percentages differ by at least ratio points. Compared
    // without dividing, so a gap of exactly the ratio counts.
    static bool HPGapReached(float currentBlue, float totalBlue, float currentRed, float totalRed, float ratio);

    // The battle's own parts and the game flow around it, linked by hand (the scene builder,
    // tests); otherwise each is found in the scene when first needed. The network check is a
    // BattlePorts port.
    void SetLinks(IMatchDisplay* display, IMatchEnd* end, IMatchFlow* flow, IMatchSkills* skills);

    void Load(const nlohmann::json& values) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // Set-up and the start of a match.
    void CollectSlots();
    void SizeCameras();
    static void SizeCamera(eng::GameObject* camera, const std::array<float, 4>& rule);
    void PrepareItems();
    void SetUpDisplay();
    void SetUpSlots();
    void SetUpNames();
    void SetUpArena();
    void UseCamera(eng::GameObject* camera, bool withController);
    // The fighters' pictures drawn at the size the arena's camera wants; their bodies keep
    // their size, so nothing of the match changes.
    void SizeFighterBodies();
    void PlaceAll(bool blueFullHP, bool redFullHP);
    void StartAll();
    void AddLeagueBonus(bool atMatchStart);
    void PlayCountSound();
    eng::Task WaitAndStart();

    // Rounds.
    void LastDamageTimeStop(float seconds);
    eng::Task SlowMotion(float seconds);
    void EndSlowMotion();
    eng::Task StartNextGame();
    bool ReviveOffered();
    eng::Task PlayNextGame();
    bool DecideRound();
    void ShowRoundBanner();
    void PrepareNextRelay();
    void ReturnItems();
    eng::Task ResetGame();
    void ReviveGame();
    void FreeSkills();
    void ResetCamera();

    // Team and survival battles (GamePlayManagerTeams.cpp).
    void TeamKnockOut(PlayCharacter* fighter, int defeatPlayerID);
    void SurvivalKnockOut(PlayCharacter* fighter, int defeatPlayerID);
    static bool RemoveFrom(FighterList& list, PlayCharacter* fighter);
    void ShowIcons(int side, const FighterList& list);
    void FollowFirstRed();
    void EndRound(int defeatPlayerID);
    int SurvivalDefeatSide() const;
    eng::Task HideFallen(eng::WeakRef<PlayCharacter> fighter);
    eng::Task SurvivalResultWait();
    // The league's answer to the match's end, still awaited.
    bool RankReplyPending() const;
    // Waits up to the seconds for that answer, in game time and in real time both: a run without
    // a window steps frames faster than real time, and the server answers in real time.
    eng::WaitAwaiter WaitMoreForRankReply(float seconds);

    // Per frame.
    void CheckItemRelease();
    void ReleaseItem();
    void CheckTutorialDistance();
    PlayCharacter* SlotZero(int playerID) const;
    PlayCharacter* SlotZeroOfAll(int playerID) const;
    // The nearest of the fighters in the lists, taken in turn (the first of equals wins).
    PlayCharacter* Nearest(Character* from, std::initializer_list<const FighterList*> lists, bool skipSelf) const;
    void SumHP(const FighterList& list, float& current, float& total, float* bonus) const;

    // Links and helpers.
    IMatchDisplay* Display();
    IMatchEnd* End();
    IMatchFlow* Flow();
    IMatchSkills* Skills();
    bool NetworkReachable();
    bool TutorialRunning();
    bool RelayMode() const;
    bool PointsMode() const;
    eng::GameObject* FindSceneObject(const std::string& path) const;
    eng::Vec3 StartPosition(const std::vector<eng::Vec3>& list, size_t i) const;
    std::string CharacterName(const GamePlayCharacterInfo& info) const;

    // Scene values.
    std::string cameraDefaultPath_, cameraTeamPath_, cameraSurvivalPath_;
    std::string blueBasePath_, redBasePath_, itemSpawnPath_;
    std::vector<std::string> itemPaths_;
    eng::WeakRef<eng::GameObject> Camera_Default, Camera_Team, Camera_Survival;
    std::array<float, 4> cameraSize{1.333f, 2.222f, 5, 4};
    std::array<float, 4> cameraSizeSurvival{1.333f, 2.222f, 5, 4};
    // Per camera (default, team, survival): the scale of a fighter's picture and how far it is
    // lifted, so that the feet of the larger picture still stand on the floor.
    std::array<float, 3> fighterBodyScale{1, 1, 1};
    std::array<float, 3> fighterBodyLift{0, 0, 0};
    int bodyCamera_ = 0;
    eng::WeakRef<eng::GameObject> PlayerBlueBase, PlayerRedBase, ItemSpawnArea;
    float startSpeed = 300;
    std::vector<eng::Vec3> PlayerBluePos, PlayerRedPos, PlayerSurvivalPos;
    std::vector<eng::WeakRef<eng::GameObject>> Items;
    float HPItemRatio = 40;
    eng::AudioClip StartCountSND;
    eng::AudioSource* soundSource_ = nullptr;

    // Run-time state.
    bool ItemDeployed = false;
    int PlayerBlueScore = 0;
    int PlayerRedScore = 0;
    GameState gameState = GameState::ready;
    bool gamePause = false;
    int defeatTeamSide = 0;
    int survivalModeRank = 0;
    std::shared_ptr<GameMatchInfo> matchInfo;
    float initTimeScale = 1;
    std::vector<eng::WeakRef<eng::GameObject>> createItemList;
    int reviveChangeCount = 0;
    GameResultInfo gameResultInfo;
    FighterList PlayerBlueList, PlayerRedList;
    FighterList PlayerBlueEnableList, PlayerRedEnableList;
    FighterList PlayerBlueActiveList, PlayerRedActiveList;
    float currentBlueHP = 0, currentRedHP = 0;
    float totalBlueHP = 0, totalRedHP = 0;
    eng::WeakRef<CameraController> cameraController;
    bool playTestMode = false;
    bool slowMotion_ = false;
    bool reviveOfferOpen_ = false;
    unsigned matchSerial_ = 0;  // an answer for an earlier match or offer is void

    SceneLink<IMatchDisplay> display_;
    SceneLink<IMatchEnd> end_;
    SceneLink<IMatchFlow> flow_;
    SceneLink<IMatchSkills> skills_;
};
