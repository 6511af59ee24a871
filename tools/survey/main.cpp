// orvell-survey: the bot plays a range of stages on all cores, and a table says how it went
// (docs/difficulty.md).
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/core/Log.h"
#include "survey/Report.h"
#include "survey/Workers.h"

namespace orvell::survey {
namespace {

// Used both for options that do not parse and for a stage range the mode does not have, so scripts
// can tell a bad call from a failed survey.
constexpr int kBadUsageExitCode = 2;
/// Play k of stage s has the seed s * kSeedsPerStage + k.
constexpr int kSeedsPerStage = 1000;
/// Single stages past these replay earlier ones.
constexpr int kDistinctStages = 1000;

// The signal handler may only touch a flag of this kind. It goes from 0 to 1 and is never reset.
volatile std::sig_atomic_t s_interrupted = 0;

struct Request {
    std::string mode = "stage";
    int first = 1;
    /// 0 leaves these two to the survey.
    int last = 0;
    int stagesPerRow = 0;
    int every = 1;
    int seeds = 10;
    int firstSeed = 1;
    // hardware_concurrency() may answer 0 when the number of cores is unknown, hence the floor of
    // one.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool idle = false;
    std::string overlayDir;
    std::string csvFile;
    std::string chartFile;
};

// The keys are also the values --mode accepts, so the lookup in runSurvey always finds its entry.
const std::map<std::string, GAME_MODE> kModes{
    {"stage", GAME_MODE_STAGE}, {"arcade", GAME_MODE_ARCADE}, {"computer", GAME_MODE_MULTI}};

// The options write straight into `request`, which must outlive the parse. A field whose option is
// absent keeps its default.
void declareOptions(CLI::App& app, Request& request) {
    // The range starts at 1, so a 0 in `last` or `stagesPerRow` can only mean that the option was
    // not given.
    const auto addCount = [&](const char* name, int& value, int most, const char* meaning) {
        app.add_option(name, value, meaning)->check(CLI::Range(1, most))->option_text("N");
    };
    constexpr int kMany = 100'000;
    constexpr int kMostJobs = 1024;
    app.add_option("--mode", request.mode, "What to play (stage)")
        ->check(CLI::IsMember(kModes))
        ->option_text("stage|arcade|computer");
    addCount("--first", request.first, kMany, "The first stage or map (1)");
    addCount("--last", request.last, kMany, "The last one (the end of the table)");
    addCount("--every", request.every, kMany, "Play only every Nth");
    // Half the seed block for each of these two limits keeps play numbers at 500 + 500 - 1 = 999
    // or less. Stage 3 thus ends at seed 3999 at most, below the 4001 where stage 4 begins.
    addCount("--seeds", request.seeds, kSeedsPerStage / 2, "Plays of each (10)");
    addCount("--first-seed", request.firstSeed, kSeedsPerStage / 2, "The number of the first play (1)");
    addCount("--jobs", request.jobs, kMostJobs, "Worker processes (one for each core)");
    addCount("--row", request.stagesPerRow, kMany, "Stages to a row of the table");
    app.add_flag("--idle", request.idle, "The player does nothing");
    app.add_option("--overlay", request.overlayDir, "Resources found here win over the packaged ones")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--csv", request.csvFile, "Also write every play to this file")->option_text("FILE");
    app.add_option("--chart", request.chartFile, "Also draw the win rate by stage")->option_text("FILE.svg");
}

// The last stage is played only if the step lands on it: 1 to 10 with every 4 gives stages 1, 5
// and 9.
std::vector<Play> listPlays(const Request& request) {
    std::vector<Play> plays;
    for (int stage = request.first; stage <= request.last; stage += request.every) {
        for (int number = request.firstSeed; number < request.firstSeed + request.seeds; ++number) {
            plays.push_back(
                {.stage = stage, .seed = static_cast<std::uint32_t>(stage * kSeedsPerStage + number)});
        }
    }
    return plays;
}

// Up to 300 stages this keeps the table within 30 rows. The count is the width of the range,
// including stages that --every skips.
int chooseStagesPerRow(int stageCount) {
    if (stageCount <= 30) return 1;
    return stageCount <= 300 ? 10 : 100;
}

/// Redraws itself on a terminal; in a log it leaves a line for each tenth.
class ProgressBar {
public:
    explicit ProgressBar(int total) : m_total(total) {}

    // The total must not be zero. In a log, 39 of 200 plays gives mark 1 and prints nothing new,
    // while 40 gives mark 2 and a line. The option limits allow 50 million plays, so 40 * done
    // still fits an int; a much wider bar would not.
    void show(int done) {
        constexpr int kWidth = 40;
        const int mark = m_isTerminal ? done : 10 * done / m_total;
        if (std::exchange(m_shownMark, mark) == mark) return;
        const std::string bar(kWidth * done / m_total, '#');
        // The carriage return lets the next bar overwrite this one; the last ends with a newline
        // so that later output starts clean.
        std::fprintf(stderr, "[%-*s] %d of %d plays%c", kWidth, bar.c_str(), done, m_total,
                     m_isTerminal && done < m_total ? '\r' : '\n');
    }

private:
    const int m_total;
    const bool m_isTerminal = isatty(STDERR_FILENO);
    int m_shownMark = -1;
};

bool writeIfAsked(const std::string& file, const std::string& text) {
    // The flush comes before the test because a full disk may show only when the buffer is written
    // out.
    if (file.empty() || (std::ofstream(file) << text).flush()) return true;
    logError("cannot write %s", file.c_str());
    return false;
}

// Takes its own copy of the request, since it replaces the zeros with real values once the stage
// count is known.
int runSurvey(Request request) {
    const Setup setup{.mode = kModes.at(request.mode),
                      .effort = request.idle ? bot::Bot::Effort::Idle : bot::Bot::Effort::Playing,
                      .overlayDir = request.overlayDir};
    const std::optional<int> stageCount = countStages(setup);
    if (!stageCount) return EXIT_FAILURE;
    // With 1200 stages the default ends at 1000, but an explicit --last 1200 is still accepted.
    if (request.last == 0) request.last = std::min(*stageCount, kDistinctStages);
    if (request.first > request.last || request.last > *stageCount) {
        logError("--first and --last must name a range within 1 to %d", *stageCount);
        return kBadUsageExitCode;
    }

    std::vector<Play> plays = listPlays(request);
    ProgressBar progress(static_cast<int>(plays.size()));
    const auto onProgress = [&](int done) {
        progress.show(done);
        return !s_interrupted;
    };
    // The flag is tested again because a signal may arrive after the last progress call. An
    // interrupted survey prints no table and writes no files.
    if (!runPlays(setup, plays, request.jobs, onProgress) || s_interrupted) return EXIT_FAILURE;

    if (request.stagesPerRow == 0) {
        request.stagesPerRow = chooseStagesPerRow(request.last - request.first + 1);
    }
    std::cout << formatTable(plays, setup, request.stagesPerRow);
    // If the CSV file fails, the chart is not attempted.
    const bool written =
        writeIfAsked(request.csvFile, formatCsv(plays)) && writeIfAsked(request.chartFile, drawChart(plays));
    return written && std::ranges::none_of(plays, &Play::isFault) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orvell::survey

int main(int argc, char** argv) {
    using namespace orvell::survey;
    CLI::App app("The bot plays stages of Orvell Cascade. Fails if a play gets stuck or crashes.",
                 "orvell-survey");
    Request request;
    declareOptions(app, request);
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { s_interrupted = 1; });
    }
    // Must be set before runSurvey forks, so that the worker processes inherit it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    try {
        app.parse(argc, argv);
        return runSurvey(request);
    } catch (const CLI::Success& help) {
        // Help requests arrive as exceptions too. CLI::Success derives from CLI::Error, so it has
        // to be caught first or --help would count as bad usage.
        return app.exit(help);
    } catch (const CLI::Error& error) {
        orvell::logError("%s (see --help)", error.what());
        return kBadUsageExitCode;
    } catch (const std::system_error& error) {
        orvell::logError("%s", error.what());
        return EXIT_FAILURE;
    }
}
