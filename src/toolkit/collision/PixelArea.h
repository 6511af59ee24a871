// Where two shapes may overlap, in whole pixels of a render texture.
#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace orvell {

/// Counted from the bottom left, as pixels are read back.
struct PixelArea {
    /// The part of `pixels` that lies on a render texture as large as `canvas` design units.
    static PixelArea on(Size canvas, const Rect& pixels);

    int count() const { return width * height; }
    /// Copies the area of the current render target to the start of `buffer`, bottom row first, and gives
    /// that part of it. Reads nothing when the buffer is too small.
    std::span<Rgba> readInto(std::span<Rgba> buffer) const;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What two rectangles in design units have in common, in pixels.
Rect intersectionInPixels(const Rect& first, const Rect& second);

}  // namespace orvell
