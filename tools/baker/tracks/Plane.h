// The plane geometry that shaping, checking and painting tracks have in common.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "gameplay/tables/PathData.h"

namespace orvell::baker {

constexpr float dot(Vec2 one, Vec2 other) {
    return one.x * other.x + one.y * other.y;
}
/// Positive when `other` points to the left of `one`.
constexpr float cross(Vec2 one, Vec2 other) {
    return one.x * other.y - one.y * other.x;
}
constexpr Vec2 leftOf(Vec2 way) {
    return {-way.y, way.x};
}
constexpr Vec2 between(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}
inline Vec2 unit(Vec2 way) {
    return way / way.length();
}
inline Vec2 directionAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// 0 inside.
inline float distanceFrom(const Rect& area, Vec2 point) {
    return point.distanceTo(
        {std::clamp(point.x, area.x, area.maxX()), std::clamp(point.y, area.y, area.maxY())});
}

inline GridPoint nearestGridPoint(Vec2 point) {
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

inline std::string describe(Vec2 point) {
    return formatText("(%.0f, %.0f)", point.x, point.y);
}

}  // namespace orvell::baker
