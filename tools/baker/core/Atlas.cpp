/*
 * Packs frames into one picture by dropping them, tallest first, onto a skyline that remembers how
 * far down each column is filled. The width is fixed beforehand from the total area, and the
 * height is whatever the skyline reaches. Places are claimed for all frames before a pixel is
 * copied, because the atlas can be allocated only once its height is known. Regions are sorted by
 * name at the very end, as the copying relies on their being in packing order.
 */
#include "baker/core/Atlas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace orvell::baker {
namespace {

constexpr int kPadding = 2;

/// For each column of the atlas, the first row that is still free.
using Skyline = std::vector<int>;

// Aims at a square with a tenth to spare: a hundred frames of 60 by 60 take 64 by 64 each with
// padding, and the root of 1.1 * 409600 gives 671. The widest frame always fits, even if that
// exceeds the largest side, which packAtlas then refuses.
int atlasWidth(const std::vector<Frame>& frames) {
    constexpr double kWaste = 1.1;
    double area = 0;
    int widest = 1;
    for (const Frame& frame : frames) {
        area += (frame.bitmap.width + 2.0 * kPadding) * (frame.bitmap.height + 2.0 * kPadding);
        widest = std::max(widest, frame.bitmap.width + 2 * kPadding);
    }
    return std::max(widest, std::min(Bitmap::kMaxSide, static_cast<int>(std::sqrt(area * kWaste))));
}

/// Takes the highest free place, leftmost among equals.
Region claimPlace(Skyline& skyline, const Frame& frame) {
    const int width = frame.bitmap.width + 2 * kPadding;
    int left = 0;
    int top = std::numeric_limits<int>::max();
    for (int x = 0; x + width <= std::ssize(skyline); ++x) {
        // Starting one column further along level ground can't give a higher place, and a tie goes
        // to the left anyway.
        if (x > 0 && skyline[x] == skyline[x - 1]) continue;
        // The frame rests on the most filled column beneath it; gaps under it are lost.
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
        if (y < top) std::tie(left, top) = std::pair(x, y);
    }
    std::fill_n(skyline.begin() + left, width, top + frame.bitmap.height + 2 * kPadding);
    return {frame.name, left + kPadding, top + kPadding, frame.bitmap.width, frame.bitmap.height};
}

void copyWithPadding(Bitmap& atlas, const Bitmap& picture, const Region& region) {
    for (int y = -kPadding; y < picture.height + kPadding; ++y) {
        for (int x = -kPadding; x < picture.width + kPadding; ++x) {
            // Clamping sends positions outside the picture to its nearest edge pixel.
            const int from =
                std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1);
            const int to = (region.y + y) * atlas.width + region.x + x;
            std::copy_n(&picture.pixels[Bitmap::kBytesPerPixel * from], Bitmap::kBytesPerPixel,
                        &atlas.pixels[Bitmap::kBytesPerPixel * to]);
        }
    }
}

}  // namespace

Atlas packAtlas(const std::vector<Frame>& frames, const Path& source) {
    std::vector<const Frame*> tallestFirst;
    for (const Frame& frame : frames) {
        tallestFirst.push_back(&frame);
    }
    // The name settles ties in size, so the result does not depend on the order of the input.
    std::ranges::sort(tallestFirst, {}, [](const Frame* frame) {
        return std::tuple(-frame->bitmap.height, -frame->bitmap.width, std::string_view(frame->name));
    });

    Atlas atlas;
    Skyline skyline(atlasWidth(frames));
    for (const Frame* frame : tallestFirst) {
        atlas.regions.push_back(claimPlace(skyline, *frame));
    }
    const int width = static_cast<int>(skyline.size());
    // Without frames the atlas is still one pixel by one.
    const int height = std::max(1, std::ranges::max(skyline));
    if (std::max(width, height) > Bitmap::kMaxSide) throw BakeError(source, "does not fit into one texture");

    atlas.bitmap = Bitmap::blank(width, height);
    for (std::size_t i = 0; i < tallestFirst.size(); ++i) {
        copyWithPadding(atlas.bitmap, tallestFirst[i]->bitmap, atlas.regions[i]);
    }
    std::ranges::sort(atlas.regions, {}, &Region::name);
    // After sorting, equal names are neighbours.
    const auto twin = std::ranges::adjacent_find(atlas.regions, {}, &Region::name);
    if (twin != atlas.regions.end()) throw BakeError(source, "has two frames named " + twin->name);
    return atlas;
}

}  // namespace orvell::baker
