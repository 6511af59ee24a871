// One moving picture of an animation, and how a storyboard's entries expand into them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "baker/skeletons/Timeline.h"
#include "baker/sources/Recipe.h"

namespace orvell::baker {

/// Times are those of the whole animation, and values are final.
struct Part {
    /// The picture and the tint may hold {variables} of the skin.
    std::string picture;
    std::string tint;
    std::string blend;
    float appears = 0;
    std::optional<float> vanishes;
    Timeline position;
    Timeline rotation;
    Timeline scale;
    Timeline alpha;
};

/// One part for each of the entry's "copies", in an animation of `duration` seconds.
std::vector<Part> expandEntry(const Recipe& entry, float duration, int seed);

}  // namespace orvell::baker
