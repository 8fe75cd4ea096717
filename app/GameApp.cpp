#include "app/GameApp.h"
#include "app/ScriptRun.h"
#include "app/WindowLoop.h"

#include <cstdio>
#include <cstdlib>

#include <memory>

#include "core/Settings.h"
#include "data/save/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/host/Notifications.h"
#include "engine/host/OpenUrl.h"
#include "engine/host/RewardedVideo.h"
#include "engine/host/YesNoDialog.h"
#include "engine/modules/Modules.h"
#include "engine/scene/World.h"
#include "engine/store/DataFolder.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"
#include "flow/boot/InitLoading.h"

namespace {

// The boot screen loads the game screen within about 6 s; a minute is ample.
constexpr int kBootFrameBound = 60 * 60;

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// The file-backed store; a file that cannot be written (a read-only folder) is still read, so the
// player's record shows (its saves fail and the player is told). Null, with a log line, when
// the data folder holds no usable store (or the store module cannot be loaded).
std::unique_ptr<eng::PrefsStore> OpenPrefs() {
    const eng::StoreModule* files = eng::FileStore();
    if (!files) {
        eng::Log::Error("The saved data cannot be kept: this run plays from memory only");
        return nullptr;
    }
    if (auto store = files->open(eng::PrefsFile())) return store;
    if (auto store = files->openReadOnly(eng::PrefsFile())) {
        eng::Log::Error("The saved data can be read but not written: this run's progress is not kept");
        return store;
    }
    eng::Log::Error("The saved data cannot be kept: this run plays from memory only");
    return nullptr;
}

// The chosen front end: a screenshot, the window, or headless frames. The exit status.
int Play(eng::World& world, const AppOptions& options) {
    // Headless runs stay silent; a window plays through the sound device when there is one.
    if (!options.script.empty()) {
        eng::Audio::UseSilence();
        return RunScript(world, options.script, !options.headless && HasDisplay());
    }
    if (!options.screenshot.empty()) {
        eng::Audio::UseSilence();
        return RunScreenshot(world, options.screenshot, options.frames > 0 ? options.frames : 1);
    }
    if (!options.headless && HasDisplay()) {
        eng::Audio::UseDevice();
        eng::YesNoDialog::UseNativeBox(true);
        // A player at the window watches the video overlay and opens pages in the browser.
        eng::RewardedVideo::UseOverlay(true);
        eng::OpenUrl::UseDesktopOpener(true);
        if (RunWindow(world, options.frames)) return EXIT_SUCCESS;
    }
    if (!options.headless)
        std::printf(HasDisplay() ? "No window could be opened: running headless.\n"
                                 : "No display found: running headless.\n");
    eng::Audio::UseSilence();
    // The frames asked for are the lobby's: the boot screen's own waits come first (bounded).
    for (int i = 0; i < kBootFrameBound && world.currentScreenName() != InitLoading::kGameScreen; ++i) world.Step();
    const int frames = options.frames > 0 ? options.frames : 600;
    world.RunFrames(frames);
    std::printf("tobrel: ran %d frames headless\n", frames);
    return EXIT_SUCCESS;
}

}  // namespace

int RunGame(const AppOptions& options) {
    eng::Log::SetVerbose(options.verbose);
    RegisterGameComponents();
    // Before anything reads them; a file that cannot be used leaves the shipped settings.
    if (!options.settings.empty()) UseSettingsOverlay(options.settings);
    std::unique_ptr<eng::PrefsStore> prefs = OpenPrefs();  // outlives the world, which may still save as it closes
    const bool keepsData = prefs != nullptr;
    if (!prefs) prefs = std::make_unique<eng::MemoryPrefsStore>();
    eng::Prefs::Scope prefsScope(*prefs);
    eng::World world;
    if (options.seed != 0) world.SeedRun(options.seed);
    if (options.clockOffsetHours != 0)
        world.SetClock(std::make_unique<eng::ShiftedWallClock>(options.clockOffsetHours * 3600.0));
    GameWiring wiring(world);
    if (!keepsData) UserDataManager::instance()->UseUnkeptStore();
    // The boot screen loads the game screen, which the wiring then wires before its start-up
    // loads the saved data and builds the lobby. Nobody answers the terms in a run without a
    // window: they count as accepted for that run only, unless asked for (a script answers them).
    wiring.UseBootScreen();
    eng::Notifications::UseFile(keepsData);
    InitLoading::SetUnattended(!options.askTerms && (options.headless || !options.screenshot.empty() || !HasDisplay()));
    if (!world.LoadScreen("Boot")) {
        eng::Log::Error("The boot screen could not be loaded");
        return EXIT_FAILURE;
    }
    int status = Play(world, options);
    UserDataManager* data = UserDataManager::instance();
    // A run whose progress was not kept must not look like one that was. One that ended before
    // the record was read saves nothing, so the stored player stays as it was.
    if (!data->SaveAtExit()) {
        eng::Log::Error("The player record could not be saved at exit");
        status = EXIT_FAILURE;
    }
    if (!keepsData) {
        eng::Log::Error("Nothing of this run was kept: the data folder could not hold the saved data");
        status = EXIT_FAILURE;
    }
    world.Quit();
    return status;
}
