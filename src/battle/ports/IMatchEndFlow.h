#pragma once
// What the end of a match tells the game flow and the tutorial around it: the won flag, world-tour
// progress, an unlocked league mode, the offline league match and the tutorial hooks. The game
// flow controller implements it (the test scene's controller too).
class IMatchEndFlow {
public:
    virtual ~IMatchEndFlow() = default;
    virtual void SetPlayWin(bool win) = 0;
    virtual bool IsBattleModeOfflineMode() const = 0;
    virtual void CheckUnlockBattleModeNew() = 0;
    virtual void SetCheckClearWorldTour() = 0;
    virtual void SetLastPlayWorldRound(int roundNo) = 0;
    // The first-play tutorial.
    virtual bool IsTutorialState() const = 0;
    virtual void EndBattleTutorial() = 0;
    // The tutorial after a lost world-tour round.
    virtual void StartTutorialGameFailState() = 0;
    virtual void SetBattleCharacterNo(int characterNo) = 0;
    virtual void StartGameFailTutorial() = 0;
};
