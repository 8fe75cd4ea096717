/*
 * Makes the match end and test scene components available to templates by name, with each string
 * spelled like its class. It only registers them; no object is created here.
 */
#include "battle/testscene/MatchEndComponents.h"

#include "battle/result/GamePlayResult.h"
#include "battle/testscene/PlayTestGameManager.h"
#include "battle/display/SC_ScoreUIManager.h"
#include "battle/testscene/SC_SelfDestroy.h"
#include "engine/scene/Templates.h"

void RegisterMatchEndComponents() {
    eng::ComponentRegistry::Register<GamePlayResult>("GamePlayResult");
    eng::ComponentRegistry::Register<PlayTestGameManager>("PlayTestGameManager");
    eng::ComponentRegistry::Register<SC_ScoreUIManager>("SC_ScoreUIManager");
    eng::ComponentRegistry::Register<SC_SelfDestroy>("SC_SelfDestroy");
}
