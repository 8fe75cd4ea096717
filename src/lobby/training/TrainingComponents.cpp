/*
 * Registers seven component types under the names of their classes, so that the engine's registry
 * knows them by text. The name and the template argument of a line must stay paired, since nothing
 * here checks that a string belongs to the type beside it.
 */
#include "lobby/training/TrainingComponents.h"

#include "engine/scene/Templates.h"
#include "lobby/fighters/LobbyCharacter.h"
#include "lobby/fighters/LobbyCharacterEnemy.h"
#include "lobby/fighters/LobbyCharacterPlayer.h"
#include "lobby/training/LobbyCharacterStage.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "lobby/training/LobbyStageSlot.h"
#include "lobby/training/UIStageSlotInfo.h"

void RegisterTrainingComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<LobbyCharacterStage>("LobbyCharacterStage");
    ComponentRegistry::Register<LobbyCharacterStageList>("LobbyCharacterStageList");
    ComponentRegistry::Register<LobbyStageSlot>("LobbyStageSlot");
    ComponentRegistry::Register<UIStageSlotInfo>("UIStageSlotInfo");
    ComponentRegistry::Register<LobbyCharacter>("LobbyCharacter");
    ComponentRegistry::Register<LobbyCharacterPlayer>("LobbyCharacterPlayer");
    ComponentRegistry::Register<LobbyCharacterEnemy>("LobbyCharacterEnemy");
}
