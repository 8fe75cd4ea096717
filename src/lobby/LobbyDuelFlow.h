#pragma once
// The game flow as far as the lobby needs it until the game flow controller arrives: the mode
// chosen on the main page, today's duel started from it and left back to the main page, and
// quitting. It also stands for the flow towards the battle display, so leaving a match from its
// pause panel comes back to the lobby too.
#include <memory>

#include "battle/display/IPlayFlow.h"
#include "battle/match/GameMatchInfo.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"
#include "flow/shell/IShellFlow.h"

class LobbyCharacterStageList;

class LobbyDuelFlow : public eng::Component, public IShellFlow, public IPlayFlow {
public:
    static constexpr float kExitSeconds = 0.5f;

    GameMode GetGameMode() const override { return mode_; }
    void SetGameMode(GameMode mode) override { mode_ = mode; }
    bool IsTutorialState() const override { return false; }
    // 0 hides the training rooms, 1 shows them; other states leave them.
    void SetLobbyStage(int state) override;
    void SetTrainingRooms(LobbyCharacterStageList* rooms) { rooms_ = rooms; }
    // Away from the game: the training rooms earn for the time away on return.
    void OnApplicationPause(bool paused) override;
    void CheckStartBattleModeTutorial() override {}
    // Today's duel: the battle screen is built the first time; later duels play it again.
    void StartPlay() override;
    void EndPlay(bool gameEnd) override;
    void ApplicationExit() override;
    int duelsStarted() const { return duels_; }

private:
    eng::Task QuitLater();

    GameMode mode_ = GameMode::Mode_Battle;
    std::shared_ptr<GameMatchInfo> lastMatch_;
    bool built_ = false;
    bool exiting_ = false;
    int duels_ = 0;
    LobbyCharacterStageList* rooms_ = nullptr;
};
