// The four edges that a launcher can slide along.
#pragma once

#include "engine/core/Geometry.h"
#include "gameplay/tables/StageData.h"

namespace orvell {

/// The line that a sliding launcher runs along.
struct LauncherEdge {
    /// The ends of the rows, and of the columns.
    static constexpr float kMinX = 103;
    static constexpr float kMaxX = 617;
    static constexpr float kMinY = 267;
    static constexpr float kMaxY = 913;

    /// Null for a number that names no edge.
    static const LauncherEdge* find(SHOOTER_EDGE edge);

    /// The launcher's place nearest to `target`.
    Vec2 nearestTo(Vec2 target) const;
    /// The launcher can stand squarely in front of `target`.
    bool reaches(Vec2 target) const;

    bool isRow;
    Vec2 home;
    float restRotation;
    Vec2 railPosition;
};

}  // namespace orvell
