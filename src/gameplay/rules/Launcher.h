// A launcher as the rules see it: whether it may fire, the colours it still draws, and where it can stand.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Geometry.h"
#include "gameplay/tables/LauncherEdge.h"
#include "gameplay/tables/StageData.h"

namespace orvell {

/// How often a colour is drawn before one that has left the board is brought back.
constexpr int kColorTries = 1000;

class Launcher {
public:
    Launcher() { ballExistReset(); }

    bool canFire() const { return m_bCharged && m_bEnable && !m_bStop; }
    /// Stops and disables the launcher, or undoes both.
    void setInPlay(bool inPlay);

    /// Every colour may be drawn again.
    void ballExistReset() { m_colorExist.fill(true); }
    /// A colour that is still on the board; nothing when the stage has no colours.
    std::optional<int> drawColor(int colorCount);
    /// The last resort: any colour of the stage, which the launcher holds again from then on.
    int reviveColor(int colorCount);

    bool m_bCharged = false;
    bool m_bStop = false;
    /// There are colours to fire.
    bool m_bEnable = false;
    std::array<bool, kChainColorCount> m_colorExist{};
};

/// The rotation, in degrees clockwise from straight up, that aims from one point at another.
float aimRotation(Vec2 from, Vec2 target);
/// The heading of a shot from a launcher with that rotation.
float shotHeading(float rotation);
/// Where a shot starts.
Vec2 muzzlePoint(Vec2 launcher, float heading);
/// The point `distance` further along `heading`.
Vec2 advanceAlong(Vec2 point, float heading, float distance);

/// The side balls of a three-way shot leave 30 degrees either side of the middle one.
constexpr std::array<float, 2> kSideShotTurns{0.5235988f, -0.5235988f};

}  // namespace orvell
