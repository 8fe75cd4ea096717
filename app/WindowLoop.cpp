/*
 * Drives the world either in a paced window or for a fixed number of headless frames ending in a
 * saved picture.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/render/GameWindow.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(eng::kFrameSeconds));
// After a stall (a dragged window, a debugger), drop the lost time instead of racing to catch up.
constexpr auto kMaxLag = kFrame * 15;

}  // namespace

bool RunWindow(eng::World& world, int frames) {
    auto window = eng::GameWindow::Open("tobrel");
    // Nothing has been stepped yet, so the caller can still run the same world headless.
    if (!window) return false;
    auto next = Clock::now();
    // Paused passes count too: with frames at 600, a pause uses up part of the 600.
    for (int frame = 0; frames <= 0 || frame < frames; ++frame) {
        if (!window->HandleEvents(world) || world.quitting()) break;
        if (!window->paused()) world.Step();  // a paused application does not advance
        window->Draw(world);
        next += kFrame;
        const auto now = Clock::now();
        // Smaller lags are caught up, as sleep_until returns at once for a time already past.
        // Beyond 15 frames, a quarter of a second at 60 a second, the schedule restarts from now.
        if (now > next + kMaxLag) next = now;
        std::this_thread::sleep_until(next);
    }
    return true;
}

int RunScreenshot(eng::World& world, const std::string& path, int frames) {
    world.RunFrames(frames);
    if (!eng::Screenshot::Save(world, path)) return EXIT_FAILURE;
    std::printf("tobrel: screenshot after %d frames written to %s\n", frames, path.c_str());
    return EXIT_SUCCESS;
}
