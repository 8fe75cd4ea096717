#pragma once
// A battle of one of the test scene's modes on the battle screen, with the game's own wiring and
// the computer on both sides, run until the fighters may move.
#include <gtest/gtest.h>

#include <string>

#include "flow/GameWiring.h"
#include "support/TestWorld.h"

class GamePlayManager;
class UIPlay;

class ModeBattle {
    // Comes before the world and the wiring: the battle plays silent, and the game's components
    // are known by the time its screen is built.
    struct SilentGameComponents {
        SilentGameComponents();
    } silent_;

public:
    // Builds the screen for the mode and steps until its match is in play.
    ::testing::AssertionResult StartInPlay(const std::string& mode);

    TestWorld t;
    GameWiring wiring{t.world};
    UIPlay* play = nullptr;
    GamePlayManager* match = nullptr;
};
