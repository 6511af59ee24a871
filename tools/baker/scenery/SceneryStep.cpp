// Paints the play backgrounds from the recipes in assets/world/scenery (docs/world-art.md).
#include "baker/core/Image.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"
#include "baker/scenery/Ground.h"
#include "baker/scenery/Props.h"

namespace orvell::baker {
namespace {

// Bakes each JSON recipe of the folder into one picture. The canvas with the prop definitions is
// read once, then the recipes are baked in parallel, each on a Ground of its own. A recipe's
// layers are painted in the order listed, which matters because water, light and props act on what
// earlier layers left. The picture is encoded after the last layer.
const Path kSceneryFolder = "world/scenery";
constexpr int kBackgroundQuality = 90;
/// Noise takes a few consecutive seeds, so layers start well apart.
constexpr int kSeedsPerLayer = 100;

/// `canvas` is an empty picture that defines every prop.
Bitmap drawProps(const Recipe& layer, Drawing canvas, int seed) {
    // Put before the last closing tag, the props fall inside the root element and after the
    // definitions they refer to. The canvas is a copy, so other layers don't see them.
    canvas.svg.insert(canvas.svg.rfind("</svg>"), arrangeProps(layer, {canvas.width, canvas.height}, seed));
    return canvas.render();
}

void paintLayer(Ground& ground, const Recipe& layer, const Drawing& canvas, int seed) {
    const std::string material = layer.text("paint");
    if (material == "paving") return ground.pave(layer, seed);
    if (material == "cover") return ground.cover(layer, seed);
    if (material == "water") return ground.flood(layer, seed);
    if (material == "light") return ground.light(layer, seed);
    if (material == "props") return ground.overlay(drawProps(layer, canvas, seed));
    throw std::invalid_argument("there is no such paint as \"" + material + "\"");
}

void bakeBackground(Job& job, const Recipe& background, const Drawing& canvas) {
    Ground ground(canvas.width, canvas.height);
    for (int number = 1; const Json::Value& settings : background.list("layers")) {
        within("layer " + std::to_string(number), [&] {
            Recipe::follow(settings, [&](const Recipe& layer) {
                // Without a seed of its own, layer 1 gets 100 and layer 2 gets 200, so inserting a
                // layer changes the patterns of those after it.
                paintLayer(ground, layer, canvas, layer.whole("seed", number * kSeedsPerLayer));
            });
        });
        ++number;
    }
    const Path name = background.text("picture");
    job.write(kPictureFolder / name, encodeImage(ground.toBitmap(), name, kBackgroundQuality));
}

void bakeScenery(Job& job) {
    const Drawing blankCanvas = readCatalogue(job, kSceneryFolder / "canvas.xml").at(0);
    const std::vector<Path> files = job.list(kSceneryFolder, ".json");
    parallelFor(files.size(), [&](std::size_t i) {
        // A prop that does not exist is the recipe's mistake.
        Drawing canvas = blankCanvas;
        // Set on a copy, since the tasks share blankCanvas.
        canvas.source = files[i];
        blaming(files[i], [&] {
            Recipe::follow(job.readJson(files[i]),
                           [&](const Recipe& background) { bakeBackground(job, background, canvas); });
        });
    });
}

const Step kScenery("scenery", "paints the play backgrounds", bakeScenery);

}  // namespace
}  // namespace orvell::baker
