// A picture in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace orvell {

/// Premultiplied RGBA, top row first.
struct Bitmap {
    static constexpr int kBytesPerPixel = 4;
    /// No picture is larger, so no file's header can ask for more memory than this allows.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// All transparent.
    static Bitmap blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(std::size_t{kBytesPerPixel} * width * height)};
    }

    Rgba at(int x, int y) const {
        const std::uint8_t* pixel = &pixels[kBytesPerPixel * (std::size_t{1} * y * width + x)];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

}  // namespace orvell
