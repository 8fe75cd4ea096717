/*
 * Makes the match result, score and test match components available to templates by name.
 */
#include "battle/MatchEndComponents.h"

#include "battle/GamePlayResult.h"
#include "battle/PlayTestGameManager.h"
#include "battle/SC_ScoreUIManager.h"
#include "battle/SC_SelfDestroy.h"
#include "engine/scene/Templates.h"

// A new component of this group needs both its header above and a line here.
void RegisterMatchEndComponents() {
    eng::ComponentRegistry::Register<GamePlayResult>("GamePlayResult");
    eng::ComponentRegistry::Register<PlayTestGameManager>("PlayTestGameManager");
    eng::ComponentRegistry::Register<SC_ScoreUIManager>("SC_ScoreUIManager");
    eng::ComponentRegistry::Register<SC_SelfDestroy>("SC_SelfDestroy");
}
