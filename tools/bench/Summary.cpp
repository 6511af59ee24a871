/*
 * Collects one figure per benchmark and per counter while the runs come in, then judges them
 * against a fixed table of limits. ReportRuns() fills m_figures under text keys, and Finalize()
 * looks the table's keys up there once the runs are over. A later run of the same name replaces
 * the earlier figure.
 */
#include "bench/Summary.h"

#include <cstdlib>
#include <ostream>
#include <thread>

#include "engine/core/Log.h"

namespace orvell::bench {
namespace {

struct Target {
    const char* what;
    const char* unit;
    /// The figure must not be above this.
    double limit;
    const char* figure;
    /// What the figure is divided by, if it is a ratio.
    const char* yardstick = nullptr;
};

/// "No growth" leaves room for the save's new records, and for where the allocator happens to put pictures.
constexpr double kHeapSlack = 1;
constexpr double kResidentSlack = 5;

/// Sixty a second.
constexpr double kSmoothFrame = 16.7;

// The last one or two strings of a row are keys into m_figures and must match the reported names
// to the letter: a key that no run has filled drops its row from the table without a word.
constexpr Target kTargets[] = {
    {"step of versus, four full tracks", "ms", 0.1, "VersusStep/full"},
    {"  with twice the balls", "x", 2.2, "VersusStep/double", "VersusStep/full"},
    {"frame with 100 balls / two bare quads", "x", 2, "PlayFrame", "PlayFrame quads_ms"},
    {"  its draw calls, at the most", "", 30, "PlayFrame most_calls"},
    {"menu frame at 5,000 stages / at 1,000", "x", 1.1, "MenuFrame/5000", "MenuFrame/1000"},
    {"  on the game's own thread", "x", 1.1, "MenuFrame/5000 own_thread_ms", "MenuFrame/1000 own_thread_ms"},
    {"frame in a window, menu", "ms", kSmoothFrame, "Window/menu"},
    {"frame in a window, 100 balls", "ms", kSmoothFrame, "Window/play"},
    {"save text at 1,000 stages", "ms", 4, "SaveText/1000"},
    {"save text at 5,000 stages", "ms", 16, "SaveText/5000"},
    {"start to first frame, first launch", "ms", 500, "Launch/first"},
    {"start to first frame, 5,000 stages saved", "ms", 500, "Launch/later"},
    {"peak memory", "MB", 300, "Memory peak_MB"},
    {"  growth of what is allocated", "MB", kHeapSlack, "Memory heap_growth_MB"},
    {"  growth of what is resident", "MB", kResidentSlack, "Memory resident_growth_MB"},
};

}  // namespace

void Summary::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A benchmark that runs once has no aggregates, so its single run is taken as it is.
        if (run.repetitions > 1 && run.aggregate_name != "median") continue;
        ConsoleReporter::ReportRuns({run});
        // The function name carries no "_median" suffix, so a median and a single run land under
        // the same key.
        const std::string& name = run.run_name.function_name;
        m_figures[name] = run.GetAdjustedRealTime();
        for (const auto& [counter, value] : run.counters) {
            m_figures[name + ' ' + counter] = value;
        }
    }
}

void Summary::Finalize() {
    std::ostream& out = GetOutputStream();
    out << formatText("\n%-42s %9s    %9s\n", "", "measured", "at most");
    for (const auto& [what, unit, limit, figure, yardstick] : kTargets) {
        if (!m_figures.contains(figure) || (yardstick && !m_figures.contains(yardstick))) continue;
        // With 0.17 ms for VersusStep/double and 0.08 ms for VersusStep/full the value is 2.125,
        // which meets the limit of 2.2.
        const double value = m_figures[figure] / (yardstick ? m_figures[yardstick] : 1);
        // Six digits from 1000 up keep %g from turning 1234 into 1.23e+03. The verdict uses the
        // unrounded value: 16.74 is printed as 16.7 and still misses a limit of 16.7.
        out << formatText("%-42s %9.*g %-2s %9g %-2s  %s\n", what, value < 1000 ? 3 : 6, value, unit, limit,
                          unit, value <= limit ? "met" : "MISSED");
    }

    double load = 0;
    getloadavg(&load, 1);
    out << formatText(
        "\nLoad %.1f on %u cores. Frames and launches are wall-clock times: other work spoils them.\n", load,
        std::thread::hardware_concurrency());
}

}  // namespace orvell::bench
