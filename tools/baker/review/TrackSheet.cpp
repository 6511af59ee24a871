// orvell-bake track-sheet OUT [SET...]: the tracks side by side on their backgrounds, fit to play or not.
#include <algorithm>

#include "baker/core/Image.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Lettering.h"
#include "baker/tracks/Refusals.h"
#include "baker/tracks/TrackPictures.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

constexpr int kMostColumns = 10;
constexpr int kWidestPage = 1440;
constexpr int kSheetQuality = 50;

// A launcher that slides becomes a thick line between its two points, any other a dot on each. The
// dots are lines of no length (h0), which show up only because of their round caps.
std::string launcherMark(const Launcher& launcher) {
    const auto [first, second] = std::pair(launcher.first, launcher.second);
    const char* const style = "stroke-linecap='round' stroke='#e8b040'";
    if (launcher.slides()) {
        return formatText("<path d='M%g %gL%g %g' stroke-width='60' %s/>", first.x, first.y, second.x,
                          second.y, style);
    }
    return formatText("<path d='M%g %gh0M%g %gh0' stroke-width='130' %s/>", first.x, first.y, second.x,
                      second.y, style);
}

// The exit lies as many samples before the last one as the entrance lies after the first: with
// kGateSample at 10, a track of 100 samples is marked at 10 and 89.
std::string gateMarks(const Track& track) {
    const auto mark = [&](int sample, const char* color) {
        return formatText("<circle cx='%g' cy='%g' r='44' fill='%s'/>", track.at(sample).x,
                          track.at(sample).y, color);
    };
    return mark(kGateSample, "#60d840") + mark(track.length() - 1 - kGateSample, "#e84838");
}

/// The set's name and measures, on red when it is refused.
std::string heading(const TrackSet& set) {
    const auto line = [](const std::string& text, double y) {
        // The words shrink to leave 20 free on either side of the board.
        return outlineOf({.text = text, .size = 76, .width = kBoardWidth - 40, .x = kBoardWidth / 2, .y = y})
            .path;
    };
    const std::string measures =
        formatText("%d long, %.0f%% reach", set.shortestLength(), 100 * reachOf(set));
    const std::string words = line(set.name, 60) + line(measures, 145);
    return formatText("<rect width='100%%' height='196' fill='%s'/><path fill='#fff' d='%s'/>",
                      findRefusal(set) ? "#c02818" : "#0c2830", words.c_str());
}

/// The launcher in gold, the entrances in green and the exits in red, under the heading.
Bitmap drawLegend(const TrackSet& set) {
    std::string marks = launcherMark(set.launcher);
    for (const Track& track : set.tracks) {
        marks += gateMarks(track);
    }
    // Board coordinates grow upwards but SVG's grow downwards, so the matrix maps y to
    // kBoardHeight - y. The heading stays outside that group, or its letters would stand on their
    // heads.
    const std::string svg = formatText(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %d %d'>"
        "<g transform='matrix(1 0 0 -1 0 %d)'>%s</g>%s</svg>",
        kBoardWidth, kBoardHeight, kBoardHeight, marks.c_str(), heading(set).c_str());
    return renderSvg(svg, kBoardWidth, kBoardHeight, set.source);
}

// Paints from the bottom up: background, tracks, covers, then the legend, which nothing may hide.
// The background is read from the output folder, so it must have been baked before.
Bitmap drawBoard(const Job& job, const TrackSet& set, std::size_t index) {
    const Path background = job.folders().output / kPictureFolder /
                            formatText("gamebg/ingame_bg_%zu.webp", index % kBackgroundCount + 1);
    Bitmap board = readImage(background);
    drawOver(board, drawTracks(set), 0, 0);
    for (const Cover& cover : set.covers) {
        drawOnBoard(board, drawCover(set, cover), cover.area);
    }
    drawOver(board, drawLegend(set), 0, 0);
    return board;
}

// Averages squares of factor by factor pixels, channel by channel. Columns and rows left over at
// the right and bottom are dropped when the size does not divide evenly.
Bitmap shrunk(const Bitmap& picture, int factor) {
    Bitmap small = Bitmap::blank(picture.width / factor, picture.height / factor);
    for (std::size_t i = 0; i < small.pixels.size(); ++i) {
        const int pixel = static_cast<int>(i / Bitmap::kBytesPerPixel);
        int sum = 0;
        for (int part = 0; part < factor * factor; ++part) {
            // With factor 2 and a small picture 3 wide, pixel 4 is column 1 of row 1 and averages
            // the source pixels 2 and 3 both ways.
            const int x = pixel % small.width * factor + part % factor;
            const int y = pixel / small.width * factor + part / factor;
            sum +=
                picture.pixels[(y * picture.width + x) * Bitmap::kBytesPerPixel + i % Bitmap::kBytesPerPixel];
        }
        small.pixels[i] = static_cast<std::uint8_t>(sum / (factor * factor));
    }
    return small;
}

void drawTrackSheet(Job& job) {
    if (job.arguments().empty()) throw std::invalid_argument("usage: track-sheet OUT.png|OUT.webp [SET...]");
    const Path output = job.arguments().front();
    const std::vector<std::string> names(job.arguments().begin() + 1, job.arguments().end());
    std::vector<TrackSet> sets = readTrackSets(job);
    std::erase_if(sets, [&](const TrackSet& set) {
        // Without names on the command line, only the sets named after their own shape stay.
        return names.empty() ? set.name != set.shape : std::ranges::count(names, set.name) == 0;
    });
    if (sets.empty()) throw std::invalid_argument("there is no such track set");

    const int count = static_cast<int>(sets.size());
    const int columns = std::min(count, kMostColumns);
    // The smallest whole factor that brings the page down to kWidestPage, by division rounded up:
    // boards 3000 wide in total give (3000 + 1439) / 1440 = 3, so a page of about 1000.
    const int factor = (columns * kBoardWidth + kWidestPage - 1) / kWidestPage;
    // Sized beforehand, so that each parallel task writes to a slot of its own.
    std::vector<Bitmap> cells(count);
    parallelFor(count, [&](std::size_t i) { cells[i] = shrunk(drawBoard(job, sets[i], i), factor); });

    const Bitmap& cell = cells.front();
    // The number of rows is rounded up: 23 sets in 10 columns need (23 + 9) / 10 = 3.
    Bitmap page = Bitmap::blank(columns * cell.width, (count + columns - 1) / columns * cell.height);
    for (int i = 0; i < count; ++i) {
        drawOver(page, cells[i], i % columns * cell.width, i / columns * cell.height);
    }
    writeFile(std::filesystem::absolute(output), encodeImage(page, output, kSheetQuality));
    // Comes after the writing, so that the sheet is there to look at even when this check throws.
    requireFitToPlay(sets);
}

const Step kTrackSheet("track-sheet",
                       "OUT [SET...]: draws every shape, or the named track sets, side by side",
                       drawTrackSheet);

}  // namespace
}  // namespace orvell::baker
