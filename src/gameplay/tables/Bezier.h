// One quadratic Bezier segment, sampled at equal steps of arc length.
#pragma once

#include "engine/core/Geometry.h"

namespace orvell {

/// The board's own value of pi. Every angle of the game is made with it.
constexpr float kBoardPi = 3.14159f;

/// Radians, clockwise from the x axis, as nodes turn.
inline float headingOf(Vec2 direction) {
    return std::atan2(-direction.y, direction.x);
}

constexpr float headingToDegrees(float heading) {
    return heading * 180 / kBoardPi;
}

struct TrackPoint {
    float x = 0;
    float y = 0;
    /// The direction of travel in degrees, clockwise from the x axis.
    float angle = 0;

    constexpr Vec2 position() const { return {x, y}; }
};

class Bezier {
public:
    /// Answers the number of samples `step` units apart. A segment whose control point lies exactly midway
    /// between its ends has none.
    int init(Vec2 start, Vec2 control, Vec2 end, int step);

    /// The curve's speed at parameter t.
    float s(float t) const;
    /// The arc length from 0 to t.
    float L(float t) const;
    /// The parameter at which the arc is `length` long, searched from `guess`.
    float InvertL(float guess, float length) const;
    /// Sample 0 is the start and the last one the end. Any other index gives an all-zero point.
    TrackPoint getAnchorPoint(int index) const;

private:
    Vec2 m_start;
    Vec2 m_control;
    Vec2 m_end;
    int m_sampleCount = 0;
    int m_length = 0;
    /// The squared speed is A t^2 + B t + C.
    float m_A = 0;
    float m_B = 0;
    float m_C = 0;
};

}  // namespace orvell
