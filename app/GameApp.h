#pragma once
// Builds the game's world and runs it for the chosen front end.
#include <cstdint>

struct AppOptions {
    bool headless = false;
    int frames = 0;
    uint64_t seed = 0;
    bool verbose = false;
};

int RunGame(const AppOptions& options);
