#pragma once
// What a battle fighter needs of the match it plays in: the match state and mode, the team bars,
// the knock-out report, the camera shake and the target lookup. The match controller
// implements it; its GameState is this one.
class Character;
class PlayCharacter;

class IFighterMatch {
public:
    // Fighters act (attack, jump clip, take hits) only in play and resultwait.
    enum class GameState { ready = 0, play = 1, resultwait = 2, endwait = 3, end = 4, exit = 5 };

    virtual ~IFighterMatch() = default;
    virtual GameState GetGameState() const = 0;
    virtual bool IsSurvivalMode() const = 0;    // Mode_BattleSurvival
    virtual bool IsTeamBattleMode() const = 0;  // Mode_Battle3VS3
    virtual void SetHPUI(int team, bool reset) = 0;
    virtual void GameEnd(PlayCharacter* fighter, int team) = 0;  // a knock-out
    virtual void AttackPlayer() = 0;                             // a hit that did not knock out
    virtual Character* GetEnemy(Character* fighter, int team) = 0;

    static bool Acting(GameState s) { return s == GameState::play || s == GameState::resultwait; }
};
