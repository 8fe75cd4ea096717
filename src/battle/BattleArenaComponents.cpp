/*
 * Ties each arena component class to the type string that templates use to ask for it.
 */
#include "battle/BattleArenaComponents.h"

#include "battle/CameraController.h"
#include "battle/GamePlayManager.h"
#include "battle/GameStage.h"
#include "battle/ItemProperty.h"
#include "battle/ObstacleCollider.h"
#include "battle/SC_StageManager.h"
#include "battle/UIPopup_Revive.h"
#include "engine/scene/Templates.h"

// Call it before instantiating a template that names one of these types. The compiler does not
// check the strings against the templates, so renaming one means changing the template data too.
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
