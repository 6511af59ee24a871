// Packs many pictures into one.
#pragma once

#include <string>
#include <vector>

#include "baker/core/Job.h"
#include "engine/render/Bitmap.h"

namespace orvell::baker {

struct Frame {
    std::string name;
    Bitmap bitmap;
};

/// In pixels from the atlas's top left.
struct Region {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    Bitmap bitmap;
    std::vector<Region> regions;  ///< by name
};

/// Each frame's edge pixels are repeated around it, so that filtering never picks up a neighbour.
/// `source` is named when two frames share a name or they do not fit into one texture.
Atlas packAtlas(const std::vector<Frame>& frames, const Path& source);

}  // namespace orvell::baker
