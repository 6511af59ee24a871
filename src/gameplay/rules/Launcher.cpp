#include "gameplay/rules/Launcher.h"

#include <algorithm>

#include "gameplay/rules/Feeder.h"

namespace orvell {
namespace {

/// From the launcher's centre to where a shot starts.
constexpr float kMuzzleDistance = 60;

/// In the order of SHOOTER_EDGE.
constexpr std::array<LauncherEdge, 4> kEdges{{
    {.isRow = true, .home = {360, 915}, .restRotation = 180, .railPosition = {360, 900}},
    {.isRow = true, .home = {360, 178}, .restRotation = 0, .railPosition = {360, 193}},
    {.isRow = false, .home = {50, 640}, .restRotation = 90, .railPosition = {65, 590}},
    {.isRow = false, .home = {670, 640}, .restRotation = 270, .railPosition = {655, 590}},
}};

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
    return {point.x + distance * std::cos(heading), point.y - distance * std::sin(heading)};
}

const LauncherEdge* LauncherEdge::find(SHOOTER_EDGE edge) {
    return edge >= 0 && edge < std::ssize(kEdges) ? &kEdges[edge] : nullptr;
}

Vec2 LauncherEdge::nearestTo(Vec2 target) const {
    if (isRow) return {std::clamp(target.x, kMinX, kMaxX), home.y};
    return {home.x, std::clamp(target.y, kMinY, kMaxY)};
}

bool LauncherEdge::reaches(Vec2 target) const {
    const Vec2 nearest = nearestTo(target);
    return isRow ? nearest.x == target.x : nearest.y == target.y;
}

}  // namespace orvell
