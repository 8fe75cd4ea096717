/*
 * Keeps one shared pointer that Install sets and Get hands out, without owning it.
 */
#include "ports/IFighterModels.h"

#include "engine/util/Log.h"

namespace {

struct State {
    IFighterModels* models = nullptr;
    bool reported = false;
};

State& Installed() {
    static State state;
    return state;
}

}  // namespace

void FighterModels::Install(IFighterModels* models) {
    Installed().models = models;
    // Re-arms the report, so Get after Install(nullptr) logs the error once more.
    Installed().reported = false;
}

IFighterModels* FighterModels::Get() {
    State& s = Installed();
    if (!s.models && !s.reported) {
        s.reported = true;
        eng::Log::Error("FighterModels: no fighter models are installed (GameWiring installs them)");
    }
    return s.models;
}
