/*
 * Registers engine and core components once per run, engine first.
 */
#include "core/CoreComponents.h"

#include "core/CoreServiceComponents.h"
#include "engine/EngineComponents.h"

void RegisterCoreComponents() {
    // A local static is initialised on the first call only, so later calls skip both
    // registrations.
    static const bool done = [] {
        eng::RegisterEngineComponents();
        RegisterCoreServiceComponents();
        return true;
    }();
    (void)done;
}
