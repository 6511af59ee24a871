// How a channel, a bridge and a tunnel's roof look, pixel by pixel. Light comes from the top left.
#pragma once

#include <glm/vec4.hpp>

#include "baker/tracks/LaneField.h"

namespace orvell::baker {

/// Premultiplied RGBA from 0 to 1.
using Paint = glm::vec4;

inline Paint over(Paint top, Paint below) {
    return top + below * (1 - top.a);
}

/// A tiled bed between two stone kerbs. `point` is the pixel's place on the board.
Paint channelPaint(const LanePixel& pixel, Vec2 point);
/// What the channel throws on the ground.
Paint channelShadow(const LanePixel& pixel);

/// The channel with gilded parapets. `fromMiddle` is the distance along the lane from the bridge's middle.
Paint bridgePaint(const LanePixel& pixel, Vec2 point, float fromMiddle);
/// What a bridge throws on the lane below.
Paint bridgeShadow(const LanePixel& pixel);

/// A tiled vault with a stone arch at either end, `reach` from its middle, and its shadow.
Paint roofPaint(const LanePixel& pixel, Vec2 point, float fromMiddle, float reach);

}  // namespace orvell::baker
