// Finds where a track set needs a bridge, and works out what the game must know of bridges and tunnels.
//
// Both are told to the game as a stretch whose balls pass under a picture. The game then draws those balls
// below the picture and all others above it, whichever track they are on, and no shot can hit them there.
#pragma once

#include "baker/tracks/TrackSet.h"

namespace orvell::baker {

/// How far a bridge or a tunnel's roof throws its shadow.
constexpr float kCoverShadow = 11;

/// One for each place where two lanes cross. A track passes over its own earlier stretches, so that the head
/// of the chain stays in sight; two tracks take turns.
std::vector<Cover> findBridges(const TrackSet& set);

/// A roof over `length` samples of the lane nearest to `middle`.
Cover makeTunnel(const TrackSet& set, Vec2 middle, int length);

}  // namespace orvell::baker
