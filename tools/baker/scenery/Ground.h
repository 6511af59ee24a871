// The opaque picture that a background's layers are painted on, and the materials painted pixel by pixel.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "baker/sources/Recipe.h"
#include "engine/render/Bitmap.h"

namespace orvell::baker {

/// docs/world-art.md lists the settings of each material. `seed` picks the layer's random pattern.
class Ground {
public:
    Ground(int width, int height);

    /// Bevelled stones, tiles or planks, lit from the top left.
    void pave(const Recipe& recipe, int seed);
    /// Raised patches of moss, sand or snow, which settle in the joints and towards the borders.
    void cover(const Recipe& recipe, int seed);
    /// Puts everything painted so far under rippling water.
    void flood(const Recipe& recipe, int seed);
    /// Tints from a lit middle to shaded borders, with dapples as if under trees.
    void light(const Recipe& recipe, int seed);
    /// Lays a picture of the same size over the ground.
    void overlay(const Bitmap& picture);

    Bitmap toBitmap() const;

private:
    /// Calls paint(point, index) for every pixel.
    template <typename Paint>
    void forEachPixel(Paint paint) const;
    std::size_t indexAt(int x, int y) const;
    /// 0 in the middle, about 1 at the sides and more in the corners.
    float borderliness(glm::vec2 point) const;
    /// How bright a surface of these heights is at a point; 1 where it is level.
    float brightness(const std::vector<float>& heights, glm::vec2 point) const;

    int m_width;
    int m_height;
    std::vector<glm::vec3> m_colors;
    /// 1 in the joints of the paving, fading to 0 on the stones.
    std::vector<float> m_hollows;
};

}  // namespace orvell::baker
