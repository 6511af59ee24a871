/*
 * Checks that a placement scales, then turns clockwise, then moves: (0, 10) becomes (0, 30), (30,
 * 0) and finally (130, 200), and the inverse leads back.
 */
#include <gtest/gtest.h>

#include "engine/core/Geometry.h"

namespace orvell {
namespace {

TEST(Affine, TurnsClockwiseAfterScalingAndInverts) {
    const Affine placed = Affine::place({100, 200}, 90, {2, 3});
    const Vec2 up = placed.apply({0, 10});
    EXPECT_LT(up.distanceTo({130, 200}), 1e-3);
    EXPECT_LT(placed.inverse().apply(up).distanceTo({0, 10}), 1e-3);

    // Scaled to 20 by 30 and turned, the square spans x from 100 to 130 and y from 180 to 200.
    const Rect bounds = placed.boundsOf({0, 0, 10, 10});
    EXPECT_LT(bounds.origin().distanceTo({100, 180}), 1e-3);
    EXPECT_NEAR(bounds.width, 30, 1e-3);
    EXPECT_NEAR(bounds.height, 20, 1e-3);
}

}  // namespace
}  // namespace orvell
