#pragma once
// Stand-in for the game flow controller, holding only what the world-tour and upgrade pages use
// until the real controller (start-up, match set-up, end of play) takes its place. Starting a
// match goes to the shell's flow, which today plays the duel.
#include "core/SceneSingleton.h"
#include "data/types/GameMode.h"

class GameManager : public SceneSingleton<GameManager> {
public:
    // The world-tour round last played; the saved current round at start-up.
    int LastPlayWorldRound = 1;
    // Set by a win of the current world-tour round (a city may have been cleared).
    bool IsCheckClearWorldTour = false;
    // True while the tutorial after a lost first match runs.
    bool IsTutorialGameFailState = false;

    void OnCreate() override;
    GameMode GetGameMode() const;
    void SetPlayWin(bool win) { playWin_ = win; }
    bool playWin() const { return playWin_; }
    void SetSelectRoundNo(int roundNo) { selectRoundNo_ = roundNo; }
    int selectRoundNo() const { return selectRoundNo_; }
    void StartPlay();

private:
    bool playWin_ = false;
    int selectRoundNo_ = 0;
};
