// What the renderer draws: four-cornered pieces of a texture, and the material they are drawn with.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace orvell {

class ShaderProgram;
class Texture;

enum class BlendMode : std::uint8_t { Normal, Additive, Opaque };

struct Material {
    /// Null draws plain colour.
    Texture* texture = nullptr;
    /// Null is the standard sprite program.
    ShaderProgram* program = nullptr;
    BlendMode blend = BlendMode::Normal;
};

struct Vertex {
    /// In the scene's design units.
    Vec2 position;
    /// Premultiplied.
    Rgba color;
    /// Fractions of the texture, from its top left.
    Vec2 texCoord;
};

/// The corners in order around the edge.
using Quad = std::array<Vertex, 4>;

/// The product of two channels, as fractions of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Rgba modulate(Rgba a, Rgba b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b), modulate(a.a, b.a)};
}

constexpr Rgba premultiplied(Rgba color) {
    return modulate(color, {color.a, color.a, color.a, kOpaque});
}

}  // namespace orvell
