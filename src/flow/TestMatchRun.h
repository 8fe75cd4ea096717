#pragma once
// One test match of a mode, AI against AI, played headless from memory (the player's saved data
// is never touched), wired as the game is (GameWiring, with its stand-ins). The command line and
// the golden test share it.
#include <cstdint>
#include <string>

struct TestMatchRun {
    enum class Outcome { unknownMode, ended, timedOut };
    Outcome outcome = Outcome::unknownMode;
    // "result: mode=... code=... rounds=... frames=..." and, when the match ended, the rest of
    // the result; empty for an unknown mode.
    std::string line;

    // `framesBefore` frames run before the match is made, as a lobby runs while the player looks
    // around or a server answers.
    static TestMatchRun Play(const std::string& mode, uint64_t seed, int framesBefore = 0);
};
