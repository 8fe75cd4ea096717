/*
 * Registers the physics, animation, audio, render and fighter component types inside a
 * function-local static's initializer, so a second call in the same process does nothing.
 */
#include "support/BattleBase.h"

#include "battle/fighter/FighterBaseTypes.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"

void RegisterBattleBaseTypes() {
    static const bool done = [] {
        eng::RegisterPhysicsComponents();
        eng::RegisterAnimComponents();
        eng::RegisterAudioComponents();
        eng::RegisterRenderComponents();
        FighterBaseTypes::Register();
        return true;
    }();
    (void)done;
}
