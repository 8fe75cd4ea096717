#pragma once
// STAND-IN for the game flow controller, holding only what the lobby panels and the
// character-select panel call. The real GameManager replaces this file as a whole; keep the
// names and types as they are. Whatever the shell's flow (IShellFlow) already does (the mode,
// the tutorial flag, the lobby stage, starting a match) is forwarded to it.
#include <vector>

#include "core/SceneSingleton.h"
#include "data/types/GameMode.h"

class GameManager : public SceneSingleton<GameManager> {
public:
    GameMode GetGameMode() const;
    void SetGameMode(GameMode mode);
    bool IsTutorialState() const;
    bool IsTutorialGameFailState() const { return false; }
    // 1 training rooms, 2 the character-select stage.
    void SetLobbyStage(int state);
    void SetLobbyCharacter(int /*slot*/, int /*characterNo*/) {}
    void RemoveLobbyCharacter(int /*slot*/) {}
    // The picked character numbers for the next match, in pick order.
    void SetGameCharacterInfo(const std::vector<int>& characterList) { gameCharacterList_ = characterList; }
    const std::vector<int>& GameCharacterInfo() const { return gameCharacterList_; }
    void SetSelectRoundNo(int roundNo) { selectRoundNo_ = roundNo; }
    int SelectRoundNo() const { return selectRoundNo_; }
    void StartPlay();
    bool IsCheckClearWorldTour() const { return false; }
    void SetPlayWin(bool /*win*/) {}
    void StartTutorial() {}
    void CheckUnlockBattleModeNew() {}

    int LastPlayWorldRound = 1;
    int BattleCharacterNo = 1;

private:
    std::vector<int> gameCharacterList_;
    int selectRoundNo_ = 0;
    GameMode mode_ = GameMode::Mode_Battle;  // when there is no shell flow
};
