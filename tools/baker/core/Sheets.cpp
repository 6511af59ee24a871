#include "baker/core/Sheets.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "baker/core/Image.h"
#include "baker/core/PropertyListWriter.h"
#include "engine/core/Log.h"
#include "engine/render/TextureArchive.h"

namespace orvell::baker {
namespace {

namespace fs = std::filesystem;

Path contributionsOf(const Job& job, const std::string& step) {
    return job.folders().work / "frames" / step;
}

TextureKey readTextureKey(Job& job) {
    const Path file = "settings.json";
    const Json::Value words = job.readJson(file)["textureKey"];
    TextureKey key{};
    for (Json::ArrayIndex i = 0; i < key.size(); ++i) {
        if (!words.isArray() || !words[i].isUInt()) throw BakeError(file, "textureKey must be four words");
        key[i] = words[i].asUInt();
    }
    return key;
}

/// Contributions are frames back to back, each a line "width height name" and then its pixels.
std::vector<Frame> parseContributions(const std::string& bytes) {
    std::vector<Frame> frames;
    std::istringstream stream(bytes);
    int width = 0;
    int height = 0;
    std::string name;
    while (stream >> width >> height >> std::ws && std::getline(stream, name)) {
        Bitmap bitmap = Bitmap::blank(width, height);
        stream.read(reinterpret_cast<char*>(bitmap.pixels.data()), std::ssize(bitmap.pixels));
        frames.push_back({name, std::move(bitmap)});
    }
    return frames;
}

/// The contribution files of each sheet.
std::map<Path, std::vector<Path>> findContributions(const Job& job) {
    std::map<Path, std::vector<Path>> sheets;
    for (const std::string& step : job.arguments()) {
        const Path folder = contributionsOf(job, step);
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) sheets[entry.path().lexically_relative(folder)].push_back(entry);
        }
    }
    return sheets;
}

void writeSheet(Job& job, const Path& sheet, const std::vector<Frame>& frames, const TextureKey& key) {
    const Path frameList = sheet.string() + ".plist";
    const Path texture = sheet.string() + ".pvr.ccz";
    const Atlas atlas = packAtlas(frames, frameList);
    Json::Value list;
    list["texture"] = texture.filename().string();
    list["frames"] = Json::objectValue;
    for (const Region& region : atlas.regions) {
        list["frames"][region.name] =
            formatText("%d %d %d %d", region.x, region.y, region.width, region.height);
    }
    job.write(texture, encodeTextureArchive(atlas.bitmap, key));
    job.write(frameList, toPropertyList(list));
}

}  // namespace

void contributeFrames(const Job& job, const Path& sheet, const std::vector<Frame>& frames) {
    std::string bytes;
    for (const auto& [name, bitmap] : frames) {
        bytes += formatText("%d %d %s\n", bitmap.width, bitmap.height, name.c_str());
        bytes.append(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size());
    }
    writeFile(contributionsOf(job, job.name()) / sheet, bytes);
}

void withdrawFrames(const Job& job) {
    fs::remove_all(contributionsOf(job, job.name()));
}

void bakeSheets(Job& job) {
    const TextureKey key = readTextureKey(job);
    const auto sheets = findContributions(job);
    parallelFor(sheets.size(), [&](std::size_t index) {
        const auto& [sheet, files] = *std::next(sheets.begin(), static_cast<std::ptrdiff_t>(index));
        std::string contributions;
        for (const Path& file : files) {
            contributions += readFile(file);
        }
        writeSheet(job, sheet, parseContributions(contributions), key);
    });
}

std::vector<Frame> readSheet(Job& job, const Path& frameList) {
    pugi::xml_document list;
    if (!list.load_string(readFile(frameList).c_str())) throw BakeError(frameList, "is not a frame list");
    const pugi::xml_node root = list.child("plist").child("dict");
    const Path archive = frameList.parent_path() / root.child_value("string");
    const auto texture = decodeTextureArchive(readFile(archive), readTextureKey(job));
    if (!texture) throw BakeError(archive, "is damaged or has another key");

    std::vector<Frame> frames;
    for (const pugi::xml_node name : root.child("dict").children("key")) {
        Region region;
        std::istringstream(name.next_sibling().child_value()) >> region.x >> region.y >> region.width >>
            region.height;
        frames.push_back({name.child_value(), Bitmap::blank(region.width, region.height)});
        drawOver(frames.back().bitmap, *texture, -region.x, -region.y);
    }
    return frames;
}

}  // namespace orvell::baker
