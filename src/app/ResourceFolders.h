// The design size, and the folders of pictures by the size of the screen.
#pragma once

#include "engine/core/Geometry.h"

namespace orvell {

struct ResourceFolder {
    /// The screen, in pixels, that its pictures were drawn for.
    Size size;
    const char* path;
};

constexpr Size s_designSize{720, 1280};

// One set of pictures serves every screen so far.
constexpr ResourceFolder s_tierSmall{s_designSize, "gfx/game/small"};
constexpr ResourceFolder s_tierMedium = s_tierSmall;
constexpr ResourceFolder s_tierLarge = s_tierSmall;

constexpr ResourceFolder sizeTierOf(Size frame) {
    if (frame.height > s_tierMedium.size.height) return s_tierLarge;
    return frame.height > s_tierSmall.size.height ? s_tierMedium : s_tierSmall;
}

}  // namespace orvell
