// Bakes each storyboard in assets/world/skeletons, and the catalogue beside it, into a skeleton and its
// atlas.
#include <json/writer.h>

#include "baker/core/Image.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"
#include "baker/skeletons/Storyboard.h"

namespace orvell::baker {
namespace {

// Turns each storyboard and the catalogue of the same name into three outputs: the skeleton, the
// description of its atlas and the atlas picture. The catalogue is rendered and packed first,
// because the compiler checks the pictures that a storyboard names against the packed regions.
const Path kSkeletonFolder = "spine";

std::string toText(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    // With the decimal type below, this counts places after the point, so 0.123456 becomes 0.1235.
    // By default the writer would print a float such as 0.1 with a long tail of digits.
    writer["precision"] = 4;
    writer["precisionType"] = "decimal";
    return Json::writeString(writer, value);
}

Json::Value describe(const Atlas& atlas, const std::string& picture) {
    Json::Value description;
    description["image"] = picture;
    for (const Region& region : atlas.regions) {
        // A region is a bare list of numbers, so its reader depends on this order.
        for (const int number : {region.x, region.y, region.width, region.height}) {
            description["regions"][region.name].append(number);
        }
    }
    return description;
}

Json::Value compile(Job& job, const Path& file, const Atlas& atlas) {
    std::set<std::string> pictures;
    for (const Region& region : atlas.regions) {
        pictures.insert(region.name);
    }
    return blaming(file, [&] { return compileStoryboard(job.readJson(file), pictures); });
}

void bakeSkeletons(Job& job) {
    for (const Path& file : job.list("world/skeletons", ".json")) {
        const Path catalogue = Path(file).replace_extension(".xml");
        const Atlas atlas = packAtlas(renderAll(readCatalogue(job, catalogue)), catalogue);
        const std::string name = file.stem().string();
        const std::string picture = name + ".webp";
        job.write(kSkeletonFolder / (name + ".json"), toText(compile(job, file, atlas)));
        job.write(kSkeletonFolder / (name + ".atlas"), toText(describe(atlas, picture)));
        job.write(kSkeletonFolder / picture, encodeImage(atlas.bitmap, picture));
    }
}

const Step kSkeletons("skeletons", "compiles the storyboards and packs their atlases", bakeSkeletons);

}  // namespace
}  // namespace orvell::baker
