/*
 * Finds the parts of a large picture that are not fully transparent, so that the rest need not be
 * drawn. The constructor keeps only the alpha of each pixel, and nothing at all for a small
 * picture. On request, of() measures a region by checking it tile by tile and remembers the
 * result, so repeated draws of one region cost a short search.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace orvell {
namespace {

/// Smaller pictures are drawn whole and blended, which also keeps a sheet's sprites in one draw call.
constexpr float kMinArea = 200 * 200;
constexpr float kTileSide = 16;
/// Cutting a picture up costs more than it saves unless at least this share of it can be left out.
constexpr float kMinSaving = 0.2f;
constexpr std::size_t kMaxRemembered = 64;

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Filtering spreads each pixel into its neighbours.
Rect withFringe(const Rect& tile) {
    return {tile.x - 1, tile.y - 1, tile.width + 2, tile.height + 2};
}

void appendTile(std::vector<Rect>& pieces, const Rect& tile) {
    // Tiles must come row by row from left to right for this to work. Neighbours at x 0 and 16
    // then become one piece 32 wide, and a gap starts a new piece.
    if (!pieces.empty() && pieces.back().y == tile.y && pieces.back().maxX() == tile.x) {
        pieces.back().width += tile.width;
    } else {
        pieces.push_back(tile);
    }
}

}  // namespace

CoverageMap::CoverageMap(const Bitmap& bitmap) : m_width(bitmap.width), m_height(bitmap.height) {
    const std::size_t count = bitmap.pixels.size() / Bitmap::kBytesPerPixel;
    // Leaving the alpha empty is what tells of() to give null for every region.
    if (static_cast<float>(count) < kMinArea) return;
    m_alpha.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_alpha[i] = bitmap.pixels[i * Bitmap::kBytesPerPixel + 3];
    }
}

const Coverage* CoverageMap::of(const Rect& region) {
    const Size size{static_cast<float>(m_width), static_cast<float>(m_height)};
    if (m_alpha.empty() || areaOf(region) < kMinArea || !isRegionOf(region, size)) return nullptr;

    for (const auto& [known, coverage] : m_measured) {
        if (known == region) return &coverage;
    }
    // The result measured first goes, however often it is used, which is why an earlier pointer
    // may not outlive this call.
    if (m_measured.size() == kMaxRemembered) m_measured.pop_front();
    return &m_measured.emplace_back(region, measure(region)).second;
}

CoverageMap::AlphaRange CoverageMap::alphaIn(const Rect& area) const {
    // Rounded outwards so that pixels only partly inside count too, and limited because a fringe
    // can reach past the picture's edge.
    const int left = std::max(0, static_cast<int>(area.x));
    const int right = std::min(m_width, static_cast<int>(std::ceil(area.maxX())));
    const int bottom = std::min(m_height, static_cast<int>(std::ceil(area.maxY())));
    AlphaRange range;
    for (int y = std::max(0, static_cast<int>(area.y)); y < bottom; ++y) {
        const std::uint8_t* row = &m_alpha[std::size_t{1} * y * m_width];
        for (int x = left; x < right; ++x) {
            range.lowest = std::min(range.lowest, row[x]);
            range.highest = std::max(range.highest, row[x]);
        }
    }
    return range;
}

Coverage CoverageMap::measure(const Rect& region) const {
    if (alphaIn(region).lowest == kOpaque) return {true, {region}};

    Coverage coverage;
    float shownArea = 0;
    for (float y = region.y; y < region.maxY(); y += kTileSide) {
        for (float x = region.x; x < region.maxX(); x += kTileSide) {
            const Rect tile{x, y, std::min(kTileSide, region.maxX() - x),
                            std::min(kTileSide, region.maxY() - y)};
            // The fringe is only looked at. The piece keeps the tile's own size, so pieces never
            // overlap.
            if (alphaIn(withFringe(tile)).highest == 0) continue;
            appendTile(coverage.pieces, tile);
            shownArea += areaOf(tile);
        }
    }
    // In a region of 400 by 400, tiles covering more than 128000 of its 160000 pixels are replaced
    // by the whole region.
    if (shownArea > areaOf(region) * (1 - kMinSaving)) coverage.pieces = {region};
    return coverage;
}

bool isRegionOf(const Rect& region, Size picture) {
    return region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.maxX() <= picture.width && region.maxY() <= picture.height;
}

}  // namespace orvell
