// Bakes the flag of every country from the system's flag drawings.
#include <algorithm>

#include "baker/core/Image.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"
#include "baker/sources/Words.h"

namespace orvell::baker {
namespace {

const Path kCountryList = "/usr/share/iso-codes/json/iso_3166-1.json";
const Path kFlagDrawings = "/usr/share/iso-flags-svg/country-4x3";
const Path kTrimmings = "flags/trimmings.xml";

std::vector<std::string> countryCodes(Job& job) {
    const Json::Value list = job.readJson(kCountryList);
    std::vector<std::string> codes;
    for (const Json::Value& country : list["3166-1"]) {
        codes.push_back(toLowerCase(country["alpha_2"].asString()));
    }
    return codes;
}

Bitmap trimming(const std::vector<Drawing>& drawings, const std::string& name) {
    const auto drawing = std::ranges::find(drawings, name, &Drawing::name);
    if (drawing == drawings.end()) throw BakeError(kTrimmings, "has no picture " + name);
    return drawing->render();
}

/// The system's "vi" is a copy of the British Virgin Islands' flag, and its "mf" shows the Dutch half of
/// Saint Martin. Both territories fly their nation's flag here instead.
std::string drawingFor(const std::string& code) {
    if (code == "vi") return "us";
    if (code == "mf") return "fr";
    return code;
}

/// The 4:3 drawing fills the width, and loses a little at the top and the bottom.
Bitmap drawFlag(Job& job, const std::string& code, int width, int height) {
    const Path source = kFlagDrawings / (drawingFor(code) + ".svg");
    const int fullHeight = width * 3 / 4;
    Bitmap flag = Bitmap::blank(width, height);
    drawOver(flag, renderSvg(job.read(source), width, fullHeight, source), 0, (height - fullHeight) / 2);
    return flag;
}

void bakeFlags(Job& job) {
    const std::vector<Drawing> trimmings = readCatalogue(job, kTrimmings);
    const Bitmap backing = trimming(trimmings, "backing");
    const Bitmap glaze = trimming(trimmings, "glaze");
    const auto write = [&](const std::string& code, const Bitmap& flag) {
        Bitmap picture = backing;
        drawOver(picture, flag, 0, 0);
        drawOver(picture, glaze, 0, 0);
        const Path file = kPictureFolder / "country" / (code + ".webp");
        job.write(file, encodeImage(picture, file));
    };

    write("none", trimming(trimmings, "none"));
    const std::vector<std::string> codes = countryCodes(job);
    parallelFor(codes.size(), [&](std::size_t i) {
        write(codes[i], drawFlag(job, codes[i], backing.width, backing.height));
    });
}

const Step kFlags("flags", "draws the flags of the countries", bakeFlags);

}  // namespace
}  // namespace orvell::baker
