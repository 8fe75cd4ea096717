/*
 * Enters the arena's component classes in the engine's registry, one string key per class, with
 * the class name as the key.
 */
#include "battle/match/BattleArenaComponents.h"

#include "battle/match/CameraController.h"
#include "battle/match/GamePlayManager.h"
#include "battle/match/GameStage.h"
#include "battle/match/ItemProperty.h"
#include "battle/match/ObstacleCollider.h"
#include "battle/match/SC_StageManager.h"
#include "battle/display/UIPopup_Revive.h"
#include "engine/scene/Templates.h"

// Call this before instantiating templates that name these types, since a lookup by name can only
// find what has been registered.
void RegisterBattleArenaComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<GamePlayManager>("GamePlayManager");
    ComponentRegistry::Register<SC_StageManager>("SC_StageManager");
    ComponentRegistry::Register<GameStage>("GameStage");
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<ObstacleCollider>("ObstacleCollider");
    ComponentRegistry::Register<ItemProperty>("ItemProperty");
    ComponentRegistry::Register<UIPopup_Revive>("UIPopup_Revive");
}
