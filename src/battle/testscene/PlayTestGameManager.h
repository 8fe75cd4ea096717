#pragma once
// The test match scene's controller: starts one match straight away with the fighters written
// into the scene, and answers the battle's questions about the game flow in place of the game
// flow controller (no tutorial, no league, offline).
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "battle/match/GameMatchInfo.h"
#include "battle/ports/IFighterProgress.h"
#include "battle/ports/IMatchEndFlow.h"
#include "battle/ports/IMatchFlow.h"
#include "battle/testscene/TestPlayCharacterInfo.h"
#include "data/types/GameMode.h"
#include "engine/scene/Component.h"

class PlayTestGameManager : public eng::Component,
                            public IMatchFlow,
                            public IMatchEndFlow,
                            public IFighterProgress {
public:
    // The modes the scene can set up; the world tour and the league relay need a lobby.
    static bool IsSupportedMode(GameMode mode);
    // The match set-up of the scene's lists for the mode.
    std::shared_ptr<GameMatchInfo> BuildMatch() const;
    // Starts the test match (after the tables are in).
    void StartTestMatch();

    // Loads the saved data and the tables, then starts the test match.
    void Start() override;
    // {"testGameMode", "winCount", "aiBothSides", "blueCharacterList": [{...}], "redCharacterList"}
    void Load(const nlohmann::json& values) override;

    // The game flow as the battle asks it.
    bool IsTutorialState() const override { return false; }
    void CreateUserKey() override {}
    void SendCustomEvent(const std::string& name) override;
    bool IsAttackTutorialFinish() const override { return true; }
    void StartBattleTutorial() override {}
    int GetLeagueRank(GameMode) const override { return 0; }
    void SetPlayWin(bool win) override { playWin = win; }
    bool IsBattleModeOfflineMode() const override { return true; }
    void CheckUnlockBattleModeNew() override {}
    void SetCheckClearWorldTour() override {}
    void SetLastPlayWorldRound(int) override {}
    void EndBattleTutorial() override {}
    void StartTutorialGameFailState() override {}
    void SetBattleCharacterNo(int) override {}
    void StartGameFailTutorial() override {}
    bool GetTutorialFinish() const override { return true; }
    void UpdateDailyMissionRecord(DailyMissionType type, int count) override;
    void UpdateAchievementRecord(AchieveType type, int count) override;

    GameMode testGameMode = GameMode::Mode_Battle;
    int winCount = 3;
    // A developer's run: the player's side is handed to the AI too, so the match plays itself.
    bool aiBothSides = false;
    std::vector<TestPlayCharacterInfo> blueCharacterList;
    std::vector<TestPlayCharacterInfo> redCharacterList;
    bool playWin = false;

private:
    void HandToAI();
    bool started_ = false;
};
