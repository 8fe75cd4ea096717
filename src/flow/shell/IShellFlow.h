#pragma once
// What the screen shell asks of the game flow controller: the mode being set up, the tutorial
// flag, the lobby stage behind the popups, the league unlock and tutorial checks, the lobby
// rebuilt after the saved record was replaced, starting and leaving a match, and quitting. The
// game flow controller implements it.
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
    // A character was gained: with the third, the league modes are to be announced.
    virtual void CheckUnlockBattleModeNew() = 0;
    // The saved record was replaced (a reset, a cloud load): the lobby shows the new one.
    virtual void ReLoadGame() = 0;
    virtual void StartPlay() = 0;
    virtual void EndPlay(bool gameEnd) = 0;
    virtual void ApplicationExit() = 0;
};
