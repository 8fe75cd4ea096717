#pragma once
// What the battle screen's controls ask of the match controller: attacks and skills of a side,
// the team battle's skills by fighter, the pause flag and the survival early exit. The match
// controller implements it.
class IPlayControls {
public:
    virtual ~IPlayControls() = default;
    virtual void Attack(int side) = 0;
    virtual bool IsSkillEnable(int side) const = 0;
    virtual void UseSkill(int side) = 0;
    virtual bool IsSkillEnable_BattleMode(int playerIndex) const = 0;
    virtual void UseSkill_BattleMode(int playerIndex) = 0;
    virtual void SetGamePause(bool pause) = 0;
    virtual void ExitSurvivalMode() = 0;
};
