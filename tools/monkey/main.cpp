// orvell-monkey: plays the game at random, and fails if the player gets stuck (docs/testing.md).
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Log.h"
#include "monkey/Monkey.h"

int main(int argc, char** argv) {
    std::uint32_t seed = 1;
    int minutes = 10;
    bool verbose = false;
    CLI::App app("Plays Orvell Cascade at random, off-screen.");
    app.add_option("--seed", seed, "The same seed gives the same run")->capture_default_str();
    app.add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_flag("--verbose", verbose, "Log every action");
    // Returns from main at once on bad arguments or a request for help, before any game is made.
    CLI11_PARSE(app, argc, argv);
    orvell::setLogVerbose(verbose);

    orvell::monkey::Monkey monkey(seed);
    int exitCode = EXIT_SUCCESS;
    try {
        monkey.play(minutes);
    } catch (const std::runtime_error& error) {
        // The seed is logged with the error because it is what repeats the run.
        orvell::logError("seed %u: %s", seed, error.what());
        exitCode = EXIT_FAILURE;
    }
    // Reached after a failed run too, so the report still shows what was done until then.
    std::fputs(monkey.report().c_str(), stdout);
    return exitCode;
}
