#pragma once
// What the match controller shows on the in-battle display: the set-up of both sides, the
// countdown, the team bars, the round and final banners, the relay icon rows, the versus panel
// and the revive offer. The in-battle display implements it.
#include <functional>
#include <string>
#include <vector>

#include "battle/match/GameMatchInfo.h"
#include "battle/fighter/GamePlayCharacterInfo.h"

class IMatchDisplay {
public:
    // The offer's answer: 1 revive, anything else no.
    using ReviveAnswer = std::function<void(int)>;

    virtual ~IMatchDisplay() = default;

    virtual void InitPlay(int gameCount, const std::vector<int>& blue, const std::vector<int>& red) = 0;
    virtual void SetCharacterInfo(int side, int lv, int weaponNo, int weaponLv, int skillNo, int skillLv) = 0;
    virtual void SetPlayerName(int side, const std::string& text) = 0;
    virtual void SetCharacterList(int side, const std::vector<int>& characterNos) = 0;
    virtual void ReadyGame() = 0;
    virtual void SetStartCount(const std::string& text) = 0;
    virtual void SetPlayerHP(int side, float hp, float bonus, bool animate) = 0;
    // Round over, with the score pips; the relay form has none.
    virtual void ReadyNextGame(int defeatedSide, int blueScore, int redScore) = 0;
    virtual void ReadyNextGame(int defeatedSide) = 0;
    virtual void SetNextPlayCharacter(int side, int used, const std::vector<GamePlayCharacterInfo>& list) = 0;
    virtual void EndGame(int defeatedSide, int blueScore, int redScore) = 0;
    virtual void DisableGameResult() = 0;
    virtual void GameEnd() = 0;
    virtual void OpenPopupRevive(int type, ReviveAnswer answer) = 0;
    virtual void OpenBattleReady(const GameMatchInfo& match, int myRank) = 0;
    virtual void CloseBattleReady() = 0;
    // Survival league.
    virtual void ShowDuelUI() = 0;
    virtual void SetSurvivalModeDie() = 0;
    virtual void EndSurvivalMode() = 0;
};
