// Wraps a flat drawing around a sphere and rolls it.
#pragma once

#include "engine/render/Bitmap.h"
#include "gameplay/rules/Ball.h"

namespace orvell::baker {

constexpr int kBallDiameter = 2 * kBallRadius;
/// The frames of one full turn.
constexpr int kRollingFrames = 56;

/// The ball after rolling `frame` steps towards the bottom of the picture, which the game turns to point
/// along the track. `face` is opaque and square and is repeated around the ball. At frame 0 it looks straight
/// up, with its top pointing the way of the roll.
Bitmap drawRollingBall(const Bitmap& face, int frame);

}  // namespace orvell::baker
