/*
 * Holds the fixed placing of a launcher on each edge and works out how far it can slide towards a
 * target. Movement is along one axis, while the other coordinate stays at home.
 */
#include "gameplay/tables/LauncherEdge.h"

#include <algorithm>

namespace orvell {
namespace {

/// In the order of SHOOTER_EDGE.
constexpr std::array<LauncherEdge, 4> kEdges{{
    {.isRow = true, .home = {360, 915}, .restRotation = 180, .railPosition = {360, 900}},
    {.isRow = true, .home = {360, 178}, .restRotation = 0, .railPosition = {360, 193}},
    {.isRow = false, .home = {50, 640}, .restRotation = 90, .railPosition = {65, 590}},
    {.isRow = false, .home = {670, 640}, .restRotation = 270, .railPosition = {655, 590}},
}};

}  // namespace

const LauncherEdge* LauncherEdge::find(SHOOTER_EDGE edge) {
    return edge >= 0 && edge < std::ssize(kEdges) ? &kEdges[edge] : nullptr;
}

Vec2 LauncherEdge::nearestTo(Vec2 target) const {
    if (isRow) return {std::clamp(target.x, kMinX, kMaxX), home.y};
    return {home.x, std::clamp(target.y, kMinY, kMaxY)};
}

bool LauncherEdge::reaches(Vec2 target) const {
    const Vec2 nearest = nearestTo(target);
    // Exact comparison works because clamp returns a value within the range unchanged. On a row, x
    // = 300 is reached, but x = 50 becomes 103 and is not.
    return isRow ? nearest.x == target.x : nearest.y == target.y;
}

}  // namespace orvell
