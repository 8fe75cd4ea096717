/*
 * Plays one match through TestMatchRun, prints its result line and maps the outcome to an exit
 * status.
 */
#include "app/TestMatch.h"

#include <cstdio>
#include <cstdlib>

#include "flow/TestMatchRun.h"
#include "engine/util/Log.h"

int RunTestMatch(const std::string& mode, uint64_t seed, bool verbose) {
    eng::Log::SetVerbose(verbose);
    const TestMatchRun run = TestMatchRun::Play(mode, seed);
    if (run.outcome == TestMatchRun::Outcome::unknownMode) {
        std::fprintf(stderr, "tobrel: the test match scene has no mode '%s' (battle, 1on1, tagmatch, 3vs3, survival)\n",
                     mode.c_str());
        return EXIT_FAILURE;
    }
    std::printf("%s\n", run.line.c_str());
    // A known mode whose match did not reach its end still prints its line, but exits with
    // failure.
    return run.outcome == TestMatchRun::Outcome::ended ? EXIT_SUCCESS : EXIT_FAILURE;
}
