#include "app/GameApp.h"
#include "app/BattleDuel.h"
#include "app/WindowLoop.h"

#include <cstdio>
#include <cstdlib>

#include <memory>

#include "data/save/CountryCode.h"
#include "data/save/GenerateUserIndex.h"
#include "data/save/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/store/DataFolder.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<eng::PrefsStore> OpenPrefs() {
    if (auto store = eng::SqlitePrefsStore::Open(eng::PrefsFile())) return store;
    eng::Log::Error("The saved data cannot be kept: this run plays from memory only");
    return std::make_unique<eng::MemoryPrefsStore>();
}

// Stands in for the game flow's start-up until it exists: the saved data, and a user key.
UserDataManager* LoadSavedData() {
    UserDataManager* data = UserDataManager::instance();
    data->Load();
    if (data->GetUserKey().empty()) data->SetUserKey(GenerateUserIndex::GenRandomUserKey() + LookUpCountryCode());
    return data;
}

// The chosen front end: a screenshot, the window, or headless frames. The exit status.
int Play(eng::World& world, const AppOptions& options) {
    // Headless runs stay silent; a window plays through the sound device when there is one.
    if (!options.screenshot.empty()) {
        eng::Audio::UseSilence();
        return RunScreenshot(world, options.screenshot, options.frames > 0 ? options.frames : 1);
    }
    if (!options.headless && HasDisplay()) {
        eng::Audio::UseDevice();
        if (RunWindow(world, options.frames)) return EXIT_SUCCESS;
    }
    if (!options.headless)
        std::printf(HasDisplay() ? "No window could be opened: running headless.\n"
                                 : "No display found: running headless.\n");
    eng::Audio::UseSilence();
    const int frames = options.frames > 0 ? options.frames : 600;
    world.RunFrames(frames);
    std::printf("tobrel: ran %d frames headless\n", frames);
    return EXIT_SUCCESS;
}

}  // namespace

int RunGame(const AppOptions& options) {
    eng::Log::SetVerbose(options.verbose);
    RegisterGameComponents();
    auto prefs = OpenPrefs();  // outlives the world, which may still save as it closes
    eng::Prefs::Scope prefsScope(*prefs);
    eng::World world;
    if (options.seed != 0) world.random().Seed(options.seed);
    GameWiring wiring(world);
    // The player's sound setting holds every sound through the global audio pause, which is
    // kept across the backend chosen below.
    UserDataManager* data = LoadSavedData();
    OpenBattleDuel(world);
    const int status = Play(world, options);
    data->Save();
    world.Quit();
    return status;
}
