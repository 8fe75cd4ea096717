/*
 * Registers the two playable character components, PlayCharacter and AICharacter, for templates by
 * name.
 */
#include "battle/PlayCharacterTypes.h"

#include "battle/AICharacter.h"
#include "battle/PlayCharacter.h"
#include "engine/scene/Templates.h"

void PlayCharacterTypes::Register() {
    eng::ComponentRegistry::Register<PlayCharacter>("PlayCharacter");
    eng::ComponentRegistry::Register<AICharacter>("AICharacter");
}
