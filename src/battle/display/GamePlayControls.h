#pragma once
// Carries the battle screen's controls to the match controller in the scene.
#include "battle/display/IPlayControls.h"
#include "engine/scene/Component.h"

class GamePlayManager;

class GamePlayControls : public eng::Component, public IPlayControls {
public:
    void Attack(int side) override;
    bool IsSkillEnable(int side) const override;
    void UseSkill(int side) override;
    bool IsSkillEnable_BattleMode(int playerIndex) const override;
    void UseSkill_BattleMode(int playerIndex) override;
    void SetGamePause(bool pause) override;
    void ExitSurvivalMode() override;

private:
    // The scene's match controller, or null (never made here).
    GamePlayManager* Match() const;
};
