/*
 * Tracks whether a launcher may fire and which colours it draws, and does the angle arithmetic of
 * a shot. Rotations have 0 pointing straight up and headings have 0 along the x axis, hence the 90
 * degrees between them.
 */
#include "gameplay/rules/Launcher.h"

#include "gameplay/rules/Feeder.h"

namespace orvell {
namespace {

/// From the launcher's centre to where a shot starts.
constexpr float kMuzzleDistance = 60;

}  // namespace

void Launcher::setInPlay(bool inPlay) {
    m_bStop = !inPlay;
    m_bEnable = inPlay;
}

std::optional<int> Launcher::drawColor(int colorCount) {
    if (colorCount < 1) return std::nullopt;
    for (int i = 0; i < kColorTries; ++i) {
        const int color = randomBelow(colorCount);
        if (m_colorExist[color]) return color;
    }
    // Reached after 1000 misses, as happens when every colour of the stage is flagged absent, so
    // the caller still gets a colour.
    return reviveColor(colorCount);
}

int Launcher::reviveColor(int colorCount) {
    const int color = randomBelow(colorCount);
    m_colorExist[color] = true;
    m_bEnable = true;
    return color;
}

float aimRotation(Vec2 from, Vec2 target) {
    return headingToDegrees(headingOf(target - from)) + 90;
}

float shotHeading(float rotation) {
    return (rotation - 90) * kBoardPi / 180;
}

Vec2 muzzlePoint(Vec2 launcher, float heading) {
    return advanceAlong(launcher, heading, kMuzzleDistance);
}

Vec2 advanceAlong(Vec2 point, float heading, float distance) {
    // Headings turn clockwise while y grows upwards, so the sine is subtracted.
    return {point.x + distance * std::cos(heading), point.y - distance * std::sin(heading)};
}

}  // namespace orvell
