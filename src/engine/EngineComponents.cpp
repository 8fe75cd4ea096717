/*
 * Gathers the registration of the engine's component groups behind one call that does its work the
 * first time only.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace eng {

void RegisterEngineComponents() {
    // The initializer of a static local runs once, even when first calls come from several
    // threads, so later calls register nothing again.
    static const bool done = [] {
        RegisterPhysicsComponents();
        RegisterAnimComponents();
        RegisterAudioComponents();
        RegisterRenderComponents();
        RegisterUiComponents();
        return true;
    }();
    (void)done;
}

}  // namespace eng
