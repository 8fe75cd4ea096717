/*
 * Loads a UI script, runs it against the world and turns its result into an exit status. Run is
 * handed the way to advance a frame: the headless one, or a lambda that handles window events,
 * steps, draws and keeps the pace.
 */
#include "app/ScriptRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/host/YesNoDialog.h"
#include "engine/render/GameWindow.h"
#include "engine/scene/World.h"
#include "engine/script/UiScript.h"
#include "engine/time/Time.h"

namespace {

using Clock = std::chrono::steady_clock;

int Report(const eng::UiScript::Result& result) {
    if (result.ok) {
        std::printf("tobrel: script done\n");
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "tobrel: %s\n", result.Message().c_str());
    return EXIT_FAILURE;
}

}  // namespace

int RunScript(eng::World& world, const std::string& path, bool inWindow) {
    eng::UiScript::Result error;
    auto script = eng::UiScript::Load(path, &error);
    if (!script) return Report(error);
    // The script answers the questions, in the window too.
    eng::YesNoDialog::UseNativeBox(false);
    std::unique_ptr<eng::GameWindow> window = inWindow ? eng::GameWindow::Open("tobrel") : nullptr;
    // Also taken when a window was asked for but could not be opened: the script then runs
    // headless instead of failing.
    if (!window) return Report(script->Run(world, eng::UiScript::Headless(world)));

    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(eng::kFrameSeconds));
    auto next = Clock::now();
    // Returns false once the window is closed or the world is quitting. While paused it still
    // draws and sleeps, but the world stands still.
    auto frame = [&]() {
        if (!window->HandleEvents(world) || world.quitting()) return false;
        if (!window->paused()) world.Step();
        window->Draw(world);
        next += frameTime;
        if (Clock::now() > next + frameTime * 15) next = Clock::now();
        std::this_thread::sleep_until(next);
        return !world.quitting();
    };
    return Report(script->Run(world, frame));
}
