/*
 * Turns a JSON atlas into named picture regions, checked in two stages. Parsing knows only the
 * text, so it holds each region against the largest bitmap side; loading then fetches the picture
 * beside the atlas file and holds each region against the real texture size. One bad region
 * rejects the whole atlas.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace orvell {

std::optional<AtlasLayout> AtlasLayout::parse(std::string_view bytes) {
    const auto root = json::parseObject(bytes);
    if (!root) return std::nullopt;
    const Json::Value& regions = json::member(*root, "regions");
    AtlasLayout layout{json::getText(*root, "image"), {}};
    if (layout.picture.empty() || !regions.isObject()) return std::nullopt;

    for (auto region = regions.begin(); region != regions.end(); ++region) {
        const auto number = [&](int index) { return json::asFloat(json::element(*region, index), -1); };
        const Rect rect{number(0), number(1), number(2), number(3)};
        // The picture is not loaded yet, so its real size cannot be the limit here.
        if (!isRegionOf(rect, {Bitmap::kMaxSide, Bitmap::kMaxSide})) return std::nullopt;
        layout.regions[region.name()] = rect;
    }
    return layout;
}

SkeletonAtlas* SkeletonAtlas::load(const std::string& file) {
    const auto bytes = files::readResource(file);
    if (!bytes) return nullptr;
    if (auto layout = AtlasLayout::parse(*bytes)) {
        Texture* texture = textureCache().load(besideFile(file, layout->picture));
        if (!texture) return nullptr;
        const auto fits = [texture](const auto& region) {
            return isRegionOf(region.second, texture->size());
        };
        if (std::ranges::all_of(layout->regions, fits)) {
            return makeAutoreleased<SkeletonAtlas>(std::move(*layout), texture);
        }
    }
    // Reached by bytes that do not parse and by regions outside the picture; a missing file or
    // texture has returned before.
    logError("%s: the atlas is damaged", file.c_str());
    return nullptr;
}

}  // namespace orvell
