#include "app/GameApp.h"
#include "app/WindowLoop.h"

#include <cstdio>
#include <cstdlib>

#include "core/TimeManager.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int RunGame(const AppOptions& options) {
    eng::Log::SetVerbose(options.verbose);
    eng::RegisterRenderComponents();
    eng::World world;
    if (options.seed != 0) world.random().Seed(options.seed);

    TimeManager::instance();
    if (!options.screenshot.empty())
        return RunScreenshot(world, options.screenshot, options.frames > 0 ? options.frames : 1);
    if (!options.headless) {
        if (HasDisplay() && RunWindow(world, options.frames)) return EXIT_SUCCESS;
        std::printf("No display found: running headless.\n");
    }

    const int frames = options.frames > 0 ? options.frames : 600;
    world.RunFrames(frames);
    world.Quit();
    std::printf("tobrel: ran %d frames headless\n", frames);
    return EXIT_SUCCESS;
}
