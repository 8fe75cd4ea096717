#pragma once
// Builds the game's world and runs it for the chosen front end.
#include <cstdint>
#include <string>

struct AppOptions {
    bool headless = false;
    int frames = 0;
    uint64_t seed = 0;
    bool verbose = false;
    std::string screenshot;  // write the screen to this PNG after the frames, then exit
    std::string script;      // drive the game by this script of UI steps, then exit
    std::string settings;    // a settings file laid over content/settings.json
    double clockOffsetHours = 0;  // the wall clock moved by this much (a testing aid)
    bool askTerms = false;   // the terms agreement is asked without a window too (a script answers it)
};

int RunGame(const AppOptions& options);
