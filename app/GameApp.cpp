#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>

#include "core/CoreServiceComponents.h"
#include "core/TimeManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "engine/util/Log.h"

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Every component type templates and screens may name.
void RegisterComponents() {
    eng::RegisterUiComponents();
    eng::RegisterAnimComponents();
    eng::RegisterAudioComponents();
    RegisterCoreServiceComponents();
}

}  // namespace

int RunGame(const AppOptions& options) {
    eng::Log::SetVerbose(options.verbose);
    RegisterComponents();
    eng::World world;
    if (options.seed != 0) world.random().Seed(options.seed);

    bool headless = options.headless;
    if (!headless) {
        if (!HasDisplay())
            std::printf("No display found: running headless.\n");
        else
            std::printf("The game window is not built yet: running headless.\n");
        headless = true;
    }
    // Headless runs stay silent; a window plays through the sound device when there is one.
    if (headless) eng::Audio::UseSilence();
    else eng::Audio::UseDevice();

    TimeManager::instance();
    const int frames = options.frames > 0 ? options.frames : 600;
    world.RunFrames(frames);
    world.Quit();
    std::printf("tobrel: ran %d frames headless\n", frames);
    return EXIT_SUCCESS;
}
