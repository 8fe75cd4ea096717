#include "battle/MatchEndComponents.h"

#include "battle/GamePlayResult.h"
#include "battle/PlayTestGameManager.h"
#include "engine/scene/Templates.h"

void RegisterMatchEndComponents() {
    eng::ComponentRegistry::Register<GamePlayResult>("GamePlayResult");
    eng::ComponentRegistry::Register<PlayTestGameManager>("PlayTestGameManager");
}
