// Strews a background with plants, rocks and other props.
#pragma once

#include <string>

#include "baker/sources/Recipe.h"

namespace orvell::baker {

/// The SVG elements of one layer of props on a picture of the given size. They refer to the props by id.
std::string arrangeProps(const Recipe& recipe, glm::vec2 size, int seed);

}  // namespace orvell::baker
