// Lays pictures out side by side with their names, for a person to look over.
#include <algorithm>

#include "baker/core/Image.h"
#include "baker/core/Sheets.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"
#include "baker/pictures/Lettering.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

constexpr int kPageWidth = 1800;
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
// Leaves a tiny picture enough room for a readable label.
constexpr int kNarrowestCell = 100;

/// A catalogue is drawn afresh, in English; sheets and loose pictures are shown as they were baked.
std::vector<Frame> framesOf(Job& job, const Path& input) {
    if (input.extension() == ".plist") return readSheet(job, input);
    if (input.extension() != ".xml") return {{input.filename().string(), readImage(input)}};
    std::vector<Drawing> drawings = readCatalogue(job, std::filesystem::absolute(input));
    // Drops only neighbours of the same name and keeps the first, so this relies on the languages
    // of a picture following each other with English in front.
    const auto translations = std::ranges::unique(drawings, {}, &Drawing::name);
    drawings.erase(translations.begin(), translations.end());
    return renderAll(drawings);
}

int cellWidth(const Frame& frame) {
    return std::max(frame.bitmap.width, kNarrowestCell);
}

// Fills rows from left to right, each as high as its tallest cell; cells[i] belongs to frames[i].
// Two pictures 900 wide do not share a row: the second would start at 920 and end at 1820, past
// 1800. A picture wider than the page gets a row of its own, and drawPage widens the page for it.
std::vector<Region> layOut(const std::vector<Frame>& frames) {
    std::vector<Region> cells;
    int x = kGap;
    int y = kGap;
    int nextRow = y;
    for (const Frame& frame : frames) {
        if (x + cellWidth(frame) > kPageWidth) {
            x = kGap;
            y = nextRow;
        }
        cells.push_back({frame.name, x, y, cellWidth(frame), frame.bitmap.height + kLabelHeight});
        nextRow = std::max(nextRow, y + cells.back().height + kGap);
        x += cellWidth(frame) + kGap;
    }
    return cells;
}

// Draws the background and all labels, but no pictures. The size starts at 1 so that even a page
// without cells has a pixel.
Bitmap drawPage(const std::vector<Region>& cells) {
    constexpr double kLabelSize = 12;
    int width = 1;
    int height = 1;
    std::string labels;
    for (const Region& cell : cells) {
        width = std::max(width, cell.x + cell.width + kGap);
        height = std::max(height, cell.y + cell.height + kGap);
        // A label may reach half a gap beyond its cell on either side, so neighbours never
        // overlap. Adding 0.0 makes the sum a double, as the braces allow no narrowing from int.
        // The label's middle lies in the strip below the picture: 9 above the bottom of the cell.
        labels += outlineOf({.text = Path(cell.name).stem().string(),
                             .size = kLabelSize,
                             .width = cell.width + kGap + 0.0,
                             .x = cell.x + cell.width / 2.0,
                             .y = cell.y + cell.height - kLabelHeight / 2.0})
                      .path;
    }
    const std::string svg = formatText(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">)"
                                       R"(<rect width="100%%" height="100%%" fill="#46585a"/>)"
                                       R"(<path fill="#fff" d="%s"/></svg>)",
                                       width, height, labels.c_str());
    return renderSvg(svg, width, height, "contact sheet");
}

void makeContactSheet(Job& job) {
    const std::vector<std::string>& arguments = job.arguments();
    if (arguments.size() < 2) throw std::invalid_argument("name the file to write and at least one input");
    std::vector<Frame> frames;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::ranges::move(framesOf(job, arguments[i]), std::back_inserter(frames));
    }
    // The tallest come first, so that rows hold pictures of similar height and waste little space.
    // Equal heights keep the order of the inputs.
    std::ranges::stable_sort(frames, std::greater(), [](const Frame& frame) { return frame.bitmap.height; });

    const std::vector<Region> cells = layOut(frames);
    Bitmap page = drawPage(cells);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Centres the picture in its cell: one 40 wide in a cell of 100 starts 30 further right.
        drawOver(page, frames[i].bitmap, cells[i].x + (cells[i].width - frames[i].bitmap.width) / 2,
                 cells[i].y);
    }
    writeFile(arguments.front(), encodeImage(page, arguments.front()));
}

const Step kContact("contact", "OUT.png INPUT...: shows sheets (.plist), catalogues (.xml) and pictures",
                    makeContactSheet);

}  // namespace
}  // namespace orvell::baker
