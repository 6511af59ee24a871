// Turns the written route of a track (docs/stages.md) into the control points that the game samples.
#pragma once

#include <string_view>
#include <vector>

#include "gameplay/tables/PathData.h"

namespace orvell::baker {

/// `route` is a list of corners, wheels and spirals, separated by commas. `rounding` is the radius of the
/// corners that give none. Throws std::invalid_argument for a route that cannot be followed.
std::vector<GridPoint> controlPointsOf(std::string_view route, float rounding);

}  // namespace orvell::baker
