// The chart of win rate by stage: a bar for every few stages, and a line for the trend.
#include <algorithm>

#include "engine/core/Log.h"
#include "survey/Report.h"

namespace orvell::survey {
namespace {

/// In the picture's own units, with y down.
constexpr Size kPicture{900, 400};
// The plot ends at y = 348, which leaves 52 units below it for the stage numbers and the caption,
// and 56 at the left for the percentages.
constexpr Rect kPlot{56, 48, 820, 300};
constexpr int kMaxBars = 100;
constexpr int kBarsPerTrendPoint = 5;
constexpr int kMaxStageLabels = 10;
constexpr int kGridPercent = 25;

// Builds the picture from strings, back to front: bars, grid, trend line, captions. It needs at
// least one play and plays sorted by stage, because the first and the last of them set the
// horizontal scale. It keeps only a view of the plays, so they must outlive it.
class Chart {
public:
    explicit Chart(Plays plays)
        : m_plays(plays),
          m_first(plays.front().stage),
          m_count(plays.back().stage - m_first + 1),
          m_stagesPerBar(stagesPerPart(kMaxBars)) {}

    std::string draw() const {
        return formatText(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%.0f" height="%.0f")"
                          R"( font-family="sans-serif" font-size="13" fill="#333">)"
                          "\n"
                          R"(<rect width="100%%" height="100%%" fill="white"/>)"
                          "\n",
                          kPicture.width, kPicture.height) +
               drawBars() + drawGrid() + drawTrend() + drawCaptions() + "</svg>\n";
    }

private:
    // Rounds up, so that the parts do not become too many: 250 stages in at most 100 bars give
    // (250 + 99) / 100 = 3 stages to a bar.
    int stagesPerPart(int maxParts) const { return (m_count + maxParts - 1) / maxParts; }
    /// The left edge of a stage.
    double xOf(double stage) const { return kPlot.x + kPlot.width * (stage - m_first) / m_count; }
    // A stage reaches from its own left edge to that of the next, hence the 1: stages 1 to 3 have
    // their middle at 2.5, halfway between the edges of 1 and 4.
    double middleOf(Plays band) const { return xOf((band.front().stage + band.back().stage + 1) / 2.0); }
    // Turns the rate upside down for the picture: 0 lies at 348, 0.25 at 273 and 1 at 48.
    static double yOf(double rate) { return kPlot.maxY() - kPlot.height * rate; }

    static std::string text(double x, double y, const char* anchor, const std::string& words) {
        return formatText(R"(<text x="%.0f" y="%.0f" text-anchor="%s">%s</text>)", x, y, anchor,
                          words.c_str()) +
               "\n";
    }

    std::string drawBars() const {
        std::string path;
        // All bars share one path. Each goes up from the base line, across and down again, and
        // stops one unit short of the next stage's edge to leave a gap.
        for (const Plays band : splitIntoBands(m_plays, m_stagesPerBar)) {
            path += formatText("M%.1f %.0fV%.1fH%.1fV%.0fz", xOf(band.front().stage), yOf(0),
                               yOf(winRate(band)), xOf(band.back().stage + 1) - 1, yOf(0));
        }
        return R"(<path fill="#a9cdee" d=")" + path + "\"/>\n";
    }

    std::string drawGrid() const {
        std::string grid;
        for (int percent = 0; percent <= 100; percent += kGridPercent) {
            const double y = yOf(percent / 100.0);
            grid += formatText(R"(<path stroke="#333" opacity=".25" d="M%.0f %.0fh%.0f"/>)", kPlot.x, y,
                               kPlot.width);
            grid += text(kPlot.x - 8, y + 4, "end", formatText("%d%%", percent));
        }
        // Each label names the last stage of its band and stands under that stage, not under the
        // band's middle. For stages 1 to 250 that gives 25, 50 and so on up to 250.
        for (const Plays band : splitIntoBands(m_plays, stagesPerPart(kMaxStageLabels))) {
            const Plays last = band.last(1);
            grid += text(middleOf(last), kPlot.maxY() + 18, "middle", std::to_string(last.front().stage));
        }
        return grid;
    }

    std::string drawTrend() const {
        std::string points;
        // A point gathers the plays of five bars, which evens out the chance swings of single
        // bars; with 3 stages to a bar it covers 15.
        for (const Plays band : splitIntoBands(m_plays, kBarsPerTrendPoint * m_stagesPerBar)) {
            points += formatText("%.1f,%.1f ", middleOf(band), yOf(winRate(band)));
        }
        return R"(<polyline fill="none" stroke="#14508c" stroke-width="3" points=")" + points + "\"/>\n";
    }

    std::string drawCaptions() const {
        const std::string title =
            formatText("The bot's win rate in %zu plays. Stages to a bar: %d; to a point of the line: %d.",
                       m_plays.size(), m_stagesPerBar, kBarsPerTrendPoint * m_stagesPerBar);
        return text(kPlot.x, kPlot.y - 20, "start", title) +
               text(kPlot.center().x, kPlot.maxY() + 40, "middle", "stage");
    }

    // The order of these members matters: m_count is worked out from m_first, and m_stagesPerBar
    // from m_count.
    Plays m_plays;
    int m_first;
    int m_count;
    int m_stagesPerBar;
};

}  // namespace

std::string drawChart(Plays plays) {
    return Chart(plays).draw();
}

}  // namespace orvell::survey
