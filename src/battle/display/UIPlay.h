#pragma once
// The battle screen's UI root: shows what the player sees of a match (names, stars, icons,
// team bars, score pips, relay rows, cooldown fills, damage numbers, the countdown, banners,
// the pause and revive panels, the versus panel, skill panels and overhead bars) and turns
// the player's taps and the back key into match actions. It keeps no match state beyond what
// it shows: the match controller and the fighters push every change into it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter/IFighterDisplay.h"
#include "battle/match/IMatchDisplay.h"
#include "battle/match/SceneLink.h"
#include "battle/display/IPlayControls.h"
#include "battle/display/IPlayFlow.h"
#include "battle/display/UIPlaySide.h"
#include "engine/input/Subscription.h"
#include "engine/scene/Component.h"

class UIPlayBattleSkillInfo;
class UIPlay_PopupBattleReady;
namespace eng {
class Slider;
class Text;
}

class UIPlay : public eng::Component, public IMatchDisplay, public IFighterDisplay {
public:
    static constexpr int kBlue = 0;
    static constexpr int kRed = 1;
    // The countdown's last step as the match controller names it; shown as its word.
    static constexpr const char* kFightCue = "FIGHT";
    static constexpr int kFightWord = 9100;
    // "Round {0}": the coming round's number takes the place of {0}.
    static constexpr int kRoundWord = 9101;

    // Set-up and rounds.
    void Init();
    void InitPlay(int gameCount, const std::vector<int>& blue, const std::vector<int>& red) override;
    void SetCharacterList(int side, const std::vector<int>& characterNos) override;
    void SetCharacterInfo(int side, int lv, int weaponNo, int weaponLv, int skillNo, int skillLv) override;
    void SetPlayerName(int side, const std::string& text) override;
    void ReadyGame() override;
    void ReadyNextGame(int defeatedSide, int blueScore, int redScore) override;
    void ReadyNextGame(int defeatedSide) override;
    void SetNextPlayCharacter(int side, int used, const std::vector<GamePlayCharacterInfo>& list) override;
    void EndGame(int defeatedSide, int blueScore, int redScore) override;
    void DisableGameResult() override;
    void ResetPlayScore(int blueScore, int redScore);
    void GameEnd() override { gameEnd = true; }
    void SetStartCount(const std::string& text) override;
    void SetPlayerHP(int side, float hp, float bonus, bool animate) override;
    void OpenPopupRevive(int type, ReviveAnswer answer) override;
    void ShowAddBonusHP();
    void ShowDuelUI() override;
    void SetSurvivalModeDie() override;
    void EndSurvivalMode() override;
    void ShowWait(float seconds, std::function<void()> callback);
    void OpenBattleReady(const GameMatchInfo& match, int myRank) override;
    void CloseBattleReady() override;

    // What the fighters push.
    void SetSkillCoolTime(int side, int skillUIIndex, float fill) override;
    void SetDamageUI(int side, float damage, eng::Vec3 position) override;
    int LinkBattleModeSkill(int playerIndex, int characterNo, int skillNo, int skillLv) override;
    void UnlinkBattleModeSkill(int skillUIIndex) override;
    void SetCharacterHPUIPos(int side, int playerIndex, eng::Vec3 worldPosition) override;
    void SetCharacterHPUI(int side, int playerIndex, float percent) override;
    void ShowCharacterHPUI(int side, int playerIndex, bool show, const std::string& nickName) override;

    // Player input.
    void OnAttack_PlayerRed();
    void OnAttack_PlayerBlue();
    void OnSkill01_PlayerRed();
    void OnSkill01_PlayerBlue();
    void OnSkill02_PlayerRed() {}
    void OnSkill02_PlayerBlue() {}
    void OnGamePause();
    void OnGameContinue();
    void OnExitGame();
    void OnExitSurvivalMode();

    // Who the display talks to (found in the scene when not set).
    void SetControls(IPlayControls* controls) { controlsLink.Set(controls); }
    void SetFlow(IPlayFlow* flow) { flowLink.Set(flow); }

    // Read by tests and the other display parts.
    const UIPlaySide& side(int s) const { return s == kBlue ? blue : red; }
    // Two players at one keyboard: each side's buttons answer keys of its own.
    bool IsLocalDuel() const { return Mode() == GameMode::Mode_1on1; }
    eng::Slider* bonusBar() const { return HP_BlueBonus; }
    const eng::Text* startCount() const { return StartCount; }
    eng::GameObject* widget(const std::string& name) const;
    UIPlayBattleSkillInfo* skillPanel(int index) const;
    bool isGameEnd() const { return gameEnd; }

    void Awake() override;
    void OnEnable() override { backPressed = false; }  // a press while the battle was away is stale
    void OnDisable() override { ReturnDamageInFlight(); }
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void ResolveWidgets();
    void BindHandlers();
    void MakePools();
    void LayoutForMode(GameMode mode, int gameCount);
    void RelabelBanners(bool localDuel);
    void ShowFinalBanners(int defeatedSide);
    void ShowRoundTitle(int round);
    void ShowKeyLabels(GameMode mode);
    void StartHPGauge(UIPlaySide& s, float hp);
    eng::Task HPGauge(eng::Slider* front, eng::Slider* trail, float hp);
    eng::Task ShowDamageUI(int side, float damage, eng::Vec3 position);
    void ReturnDamageInFlight();
    eng::Task MoveCharacterHPUI(eng::Slider* bar, float hp);
    eng::Task WaitThen(float seconds, std::function<void()> callback);
    eng::GameObject* CharacterHPUI(int side, int playerIndex) const;
    bool ShowsOverheadBars() const;
    bool PauseOffered() const;
    GameMode Mode() const;
    IPlayControls* Controls();
    // Screen point of a world point seen by the arena camera, back in the UI's world space at
    // the display's own depth.
    eng::Vec3 ToDisplaySpace(eng::Vec3 world) const;

    UIPlaySide blue, red;
    std::string blueAttackSprite_;  // the skill picture the layout gives the blue attack button
    eng::Text* StartCount = nullptr;
    eng::GameObject* StartCountPlate = nullptr;
    int startCountFontSize = 0;
    eng::Text* RoundTitle = nullptr;
    // Rounds decided in this match.
    int roundsDecided = 0;
    eng::GameObject* HP_RedBase = nullptr;
    eng::Slider* HP_BlueBonus = nullptr;
    eng::GameObject* Pop_GameResult = nullptr;
    eng::GameObject* Result_RedWin = nullptr;
    eng::GameObject* Result_RedLose = nullptr;
    eng::GameObject* Result_BlueWin = nullptr;
    eng::GameObject* Result_BlueLose = nullptr;
    eng::GameObject* Result_RedScore = nullptr;
    eng::GameObject* Result_BlueScore = nullptr;
    eng::GameObject* Result_Exit = nullptr;
    eng::GameObject* Pop_GamePause = nullptr;
    eng::GameObject* Pop_GameRevive = nullptr;
    eng::GameObject* Button_Pause = nullptr;
    eng::GameObject* HPBonusUI = nullptr;
    UIPlay_PopupBattleReady* battleReadyPopup = nullptr;
    std::array<UIPlayBattleSkillInfo*, 3> battleSkillInfo{};
    eng::GameObject* ModeSurvivalUI = nullptr;
    eng::GameObject* DuelUI = nullptr;
    eng::GameObject* ButtonExitNow = nullptr;
    float prevTimeScale = 1;
    int battleModeSkillUIIndex = 2;
    eng::Coroutine exitSurvivalModeCo;
    bool gameEnd = false;
    bool backPressed = false;
    eng::Subscription backKey;
    SceneLink<IPlayControls> controlsLink;
    mutable SceneLink<IPlayFlow> flowLink;
};
