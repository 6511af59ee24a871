// The patterns that stones, tiles and planks are laid in.
#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace orvell::baker {

/// What a point of the ground knows about the stone that it lies on.
struct Stone {
    int id = 0;
    /// Pixels to the middle of the nearest joint.
    float depth = 0;
    glm::vec2 fromCentre{};
};

struct Paving {
    enum class Pattern {
        Courses,  ///< rows of oblongs
        Rings,    ///< courses bent around the origin
        Cells,    ///< hexagons, or crazy paving when irregular
    };

    Pattern pattern = Pattern::Courses;
    glm::vec2 stoneSize{100, 100};
    /// 0 lays equal stones, 1 the most unequal.
    float irregularity = 0;
    /// The radius of a stone's corners.
    float rounding = 1;
    int seed = 0;

    /// Throws std::invalid_argument for a name that is none of "courses", "rings" and "cells".
    static Pattern patternNamed(std::string_view name);

    Stone stoneAt(glm::vec2 point) const;
};

}  // namespace orvell::baker
