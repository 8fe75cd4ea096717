// tobrel: the game's executable. Plays in a window, or runs the frame loop headless.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "app/GameApp.h"
#include "app/TestMatch.h"

int main(int argc, char** argv) {
    CLI::App cli{"tobrel: a side-view arcade fighting game"};
    // The parser writes straight into this struct, so an option left off the command line keeps
    // the default set in AppOptions.
    AppOptions options;
    cli.add_flag("--headless", options.headless, "Run the frame loop with no window");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit (0: until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--screenshot", options.screenshot,
                   "Run the frames headless (default 1), save the screen to this PNG and exit");
    cli.add_option("--script", options.script,
                   "Drive the game by this script of UI steps (see the README); exits 1 at the first unmet line")
        ->check(CLI::ExistingFile);
    cli.add_option("--settings", options.settings,
                   "Lay this JSON file over content/settings.json (only the keys it holds), e.g. other servers");
    cli.add_option("--clock-offset", options.clockOffsetHours,
                   "Move the wall clock by this many hours (a testing aid: a start some hours later)");
    cli.add_flag("--ask-terms", options.askTerms,
                 "Ask the terms agreement with no window too, for a script to answer");
    cli.add_flag("--verbose", options.verbose, "Also print informational log lines");
    std::string match;
    // The option itself is kept so that the branch below can ask whether --match was given,
    // instead of judging by the text of the mode.
    auto* matchOption = cli.add_option("--match", match,
                   "Play one test match headless, AI against AI, and print its result line "
                   "(battle, 1on1, tagmatch, 3vs3, survival)");
    // The macro returns from main on a parse error and also after --help, so nothing below runs on
    // half-read options.
    CLI11_PARSE(cli, argc, argv);
    // Of the other options only the seed and verbosity reach a test match. Seed 0 counts as not
    // given: --match 1on1 alone plays seed 1, so repeated runs start from the same seed.
    if (matchOption->count() > 0) return RunTestMatch(match, options.seed != 0 ? options.seed : 1, options.verbose);
    return RunGame(options);
}
