#pragma once
// The test match scene from the command line: one match of a mode, AI against AI, headless.
#include <cstdint>
#include <string>

// Plays the match, prints its result line; the exit status (0 when the match reached its result).
int RunTestMatch(const std::string& mode, uint64_t seed, bool verbose);
