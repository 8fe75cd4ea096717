#pragma once
// What the screen shell asks of the game flow controller: the mode being set up, the tutorial
// flag, the lobby stage behind the popups, the league tutorial check, starting and leaving a
// match, and quitting. The game flow controller implements it.
#include "data/types/GameMode.h"

class IShellFlow {
public:
    virtual ~IShellFlow() = default;
    virtual GameMode GetGameMode() const = 0;
    virtual void SetGameMode(GameMode mode) = 0;
    virtual bool IsTutorialState() const = 0;
    // 0 training rooms hidden, 1 shown, 2 the character-select stage instead.
    virtual void SetLobbyStage(int state) = 0;
    virtual void CheckStartBattleModeTutorial() = 0;
    virtual void StartPlay() = 0;
    virtual void EndPlay(bool gameEnd) = 0;
    virtual void ApplicationExit() = 0;
};
