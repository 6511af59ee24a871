// Which parts of a picture need drawing at all, and whether it hides what lies behind it. Without a graphics
// card every pixel drawn costs time, so large pictures are looked at once and then drawn sparingly.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Geometry.h"

namespace orvell {

struct Bitmap;

/// Whether `region` lies within a picture of that size.
bool isRegionOf(const Rect& region, Size picture);

struct Coverage {
    bool opaque = false;
    /// Rectangles of the texture that do not overlap and together hold all that shows.
    std::vector<Rect> pieces;
};

class CoverageMap {
public:
    CoverageMap() = default;
    explicit CoverageMap(const Bitmap& bitmap);

    /// Null for a region too small to be worth the trouble. Valid until the next call.
    const Coverage* of(const Rect& region);

private:
    struct AlphaRange {
        std::uint8_t lowest = 255;
        std::uint8_t highest = 0;
    };

    AlphaRange alphaIn(const Rect& area) const;
    Coverage measure(const Rect& region) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_alpha;
    std::deque<std::pair<Rect, Coverage>> m_measured;
};

}  // namespace orvell
