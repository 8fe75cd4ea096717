/*
 * Passes each control on to the match controller, which is looked up in the scene on every call,
 * so no pointer is kept that could outlive a replaced match. Without a controller the actions do
 * nothing and the skill queries answer false.
 */
#include "battle/display/GamePlayControls.h"

#include "battle/match/GamePlayManager.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

GamePlayManager* GamePlayControls::Match() const { return world().FindObjectOfType<GamePlayManager>(); }

void GamePlayControls::Attack(int side) {
    if (GamePlayManager* m = Match()) m->Attack(side);
}

bool GamePlayControls::IsSkillEnable(int side) const {
    GamePlayManager* m = Match();
    // The null test comes first, so a missing controller ends the expression before it is used.
    return m && m->IsSkillEnable(side);
}

void GamePlayControls::UseSkill(int side) {
    if (GamePlayManager* m = Match()) m->UseSkill(side);
}

bool GamePlayControls::IsSkillEnable_BattleMode(int playerIndex) const {
    GamePlayManager* m = Match();
    return m && m->IsSkillEnable_BattleMode(playerIndex);
}

void GamePlayControls::UseSkill_BattleMode(int playerIndex) {
    if (GamePlayManager* m = Match()) m->UseSkill_BattleMode(playerIndex);
}

void GamePlayControls::SetGamePause(bool pause) {
    if (GamePlayManager* m = Match()) m->SetGamePause(pause);
}

void GamePlayControls::ExitSurvivalMode() {
    if (GamePlayManager* m = Match()) m->ExitSurvivalMode();
}
