// Colours with 8 bits a channel. Opacity is straight here; the renderer premultiplies.
#pragma once

#include <cstdint>

namespace orvell {

constexpr std::uint8_t kOpaque = 255;

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Rgb&) const = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Rgba of(Rgb color, std::uint8_t opacity = kOpaque) {
        return {color.r, color.g, color.b, opacity};
    }

    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

}  // namespace orvell
