// Bakes picture catalogues into loose files and frames for the sheets.
#include "baker/core/Image.h"
#include "baker/core/Sheets.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"

namespace orvell::baker {
namespace {

// Since renderAll keeps the order, frames[i] belongs to drawings[i] in both loops. Loose files are
// encoded in parallel, while the frames for sheets are grouped one by one because they share a
// map.
void bakePictures(Job& job) {
    if (job.arguments().size() != 1) throw std::invalid_argument("name one catalogue");
    const std::vector<Drawing> drawings = readCatalogue(job, job.arguments().front());
    std::vector<Frame> frames = renderAll(drawings);

    parallelFor(drawings.size(), [&](std::size_t i) {
        const Drawing& drawing = drawings[i];
        if (!drawing.sheet.empty()) return;
        job.write(drawing.folder / drawing.name,
                  encodeImage(frames[i].bitmap, drawing.name, drawing.quality));
    });

    // Keyed by folder and sheet name, so equal sheet names in different folders stay apart. Within
    // a sheet the frames keep the catalogue's order.
    std::map<Path, std::vector<Frame>> sheets;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        if (drawings[i].sheet.empty()) continue;
        sheets[drawings[i].folder / drawings[i].sheet].push_back(std::move(frames[i]));
    }
    for (const auto& [sheet, framesOfSheet] : sheets) {
        contributeFrames(job, sheet, framesOfSheet);
    }
}

const Step kPictures("pictures", "CATALOGUE: draws its pictures", bakePictures);

}  // namespace
}  // namespace orvell::baker
