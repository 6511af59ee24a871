/*
 * Turns plays sorted by stage into a Markdown table and a CSV list. splitIntoBands() cuts them
 * into groups of stages, and formatFigures() makes a table row of each group and, at the end, of
 * all plays together. The bands are views into the caller's plays, so those must stay in place
 * while bands are in use. The chart relies on the same splitting and win rate.
 */
#include "survey/Report.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace orvell::survey {
namespace {

const char* nameOf(Verdict verdict) {
    // Indexed by the enum's value, so the names must keep the order of Verdict.
    constexpr std::array kNames{"pending", "won", "lost", "stuck", "crashed", "refused"};
    return kNames[static_cast<std::size_t>(verdict)];
}

bool isWon(const Play& play) {
    return play.verdict == Verdict::Won;
}

/// The median, and the range of the middle 80%.
std::string formatSeconds(Plays plays, Verdict verdict) {
    std::vector<float> seconds;
    for (const Play& play : plays) {
        if (play.verdict == verdict) seconds.push_back(play.seconds);
    }
    if (seconds.empty()) return "-";
    std::ranges::sort(seconds);
    // The index stays in range because the percentages are below 100. Ten values give the entries
    // 5, 1 and 9, counted from 0; a single value serves for all three.
    const auto percentile = [&](std::size_t percent) { return seconds[seconds.size() * percent / 100]; };
    return formatText("%.0f (%.0f-%.0f)", percentile(50), percentile(10), percentile(90));
}

// The shares are of the plays that earned a star, not of all plays. If 4 of 10 have none and the
// rest split into 3, 2 and 1, the cell reads 50 / 33 / 17.
std::string formatStars(Plays plays) {
    const auto countWith = [&](int stars) { return std::ranges::count(plays, stars, &Play::stars); };
    const double starred = static_cast<double>(std::ssize(plays) - countWith(0));
    if (starred == 0) return "-";
    const auto percentWith = [&](int stars) { return 100 * static_cast<double>(countWith(stars)) / starred; };
    return formatText("%2.0f / %2.0f / %2.0f", percentWith(1), percentWith(2), percentWith(3));
}

// The widths only line the columns up for reading as plain text; a longer cell is not cut but
// pushes the rest of its row along.
std::string formatRow(const std::array<std::string, 7>& cells) {
    return formatText("| %-9s | %6s | %6s | %-15s | %-15s | %-17s | %6s |\n", cells[0].c_str(),
                      cells[1].c_str(), cells[2].c_str(), cells[3].c_str(), cells[4].c_str(),
                      cells[5].c_str(), cells[6].c_str());
}

std::string formatFigures(const std::string& label, Plays plays) {
    return formatRow({label, std::to_string(plays.size()), formatText("%.1f%%", 100 * winRate(plays)),
                      formatSeconds(plays, Verdict::Won), formatSeconds(plays, Verdict::Lost),
                      formatStars(plays), std::to_string(std::ranges::count_if(plays, &Play::isFault))});
}

// Named after the stages really played, so a band may show a narrower range than its nominal one.
std::string labelOf(Plays band) {
    const int first = band.front().stage;
    const int last = band.back().stage;
    return first == last ? std::to_string(first) : formatText("%d-%d", first, last);
}

std::string listStagesNeverWon(Plays plays) {
    std::string list;
    // Bands of one stage gather all plays of that stage. A stage without plays forms no band and
    // is not listed.
    for (const Plays stage : splitIntoBands(plays, 1)) {
        if (std::ranges::none_of(stage, isWon)) list += " " + labelOf(stage);
    }
    return "\nNever won:" + (list.empty() ? " none" : list) + "\n";
}

}  // namespace

std::vector<Plays> splitIntoBands(Plays plays, int stages) {
    // Counts from stage 1: with 10 stages to a band, 1 to 10 fall in band 0 and 11 to 20 in band
    // 1.
    const auto bandOf = [&](const Play& play) { return (play.stage - 1) / stages; };
    std::vector<Plays> bands;
    while (!plays.empty()) {
        // A binary search for the first play beyond the current band, which is why the plays must
        // be sorted. No band comes out empty, so callers may read its front and back.
        const auto end = std::ranges::upper_bound(plays, bandOf(plays.front()), {}, bandOf);
        bands.emplace_back(plays.begin(), end);
        plays = {end, plays.end()};
    }
    return bands;
}

// Needs at least one play: zero divided by zero would give no number.
double winRate(Plays plays) {
    return static_cast<double>(std::ranges::count_if(plays, isWon)) / static_cast<double>(plays.size());
}

std::string formatTable(Plays plays, const Setup& setup, int stagesPerRow) {
    std::string table = formatRow(
        {"stages", "plays", "won", "seconds to win", "seconds to lose", "% 1 / 2 / 3 stars", "faults"});
    table += formatRow({"---", "---:", "---:", "---", "---", "---", "---:"});
    for (const Plays band : splitIntoBands(plays, stagesPerRow)) {
        table += formatFigures(labelOf(band), band);
    }
    table += formatFigures("all", plays);

    // The list is left out for arcade mode and for any effort other than Playing.
    const bool canBeWon = setup.mode != GAME_MODE_ARCADE && setup.effort == bot::Bot::Effort::Playing;
    if (canBeWon) table += listStagesNeverWon(plays);
    for (const Play& play : plays) {
        if (play.isFault()) {
            // Stage and seed are given together because they are what sets up the same play again.
            table += formatText("Stage %d, seed %u: %s\n", play.stage, play.seed, nameOf(play.verdict));
        }
    }
    return table;
}

std::string formatCsv(Plays plays) {
    // The column names must keep the order of the values in the format below.
    std::string csv = "stage,seed,verdict,seconds,score,stars,shots\n";
    for (const Play& play : plays) {
        csv += formatText("%d,%u,%s,%.2f,%lld,%d,%d\n", play.stage, play.seed, nameOf(play.verdict),
                          play.seconds, static_cast<long long>(play.score), play.stars, play.shots);
    }
    return csv;
}

}  // namespace orvell::survey
