/*
 * Builds affine transforms from position, turn and scale, and works out bounds and inverses
 * directly from their two axes and origin.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace orvell {

Affine Affine::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degreesToRadians(degrees));
    const float cosine = std::cos(degreesToRadians(degrees));
    // With y up this turns clockwise: 90 degrees takes the x axis to about (0, -1).
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::boundsOf(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Only negative reaches move the low corner: across (-3, 0) and up (0, 2) give x - 3 and width
    // 3.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFarAway = std::numeric_limits<float>::max();
        return {{}, {}, {kFarAway, kFarAway}};
    }
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above, since the old origin is carried through them.
    result.origin = -result.applyToVector(origin);
    return result;
}

}  // namespace orvell
