/*
 * Ties two fighter component classes to string keys, which templates have to spell in exactly this
 * way.
 */
#include "battle/fighter/PlayCharacterTypes.h"

#include "battle/fighter/AICharacter.h"
#include "battle/fighter/PlayCharacter.h"
#include "engine/scene/Templates.h"

void PlayCharacterTypes::Register() {
    eng::ComponentRegistry::Register<PlayCharacter>("PlayCharacter");
    eng::ComponentRegistry::Register<AICharacter>("AICharacter");
}
