/*
 * Lays out a launcher's possible shots as a list of lines, traces each against the board, and
 * picks the one that pays best for an unsteady hand. around() and along() build the list in order
 * across the board, because bestFor() blends each line's worth with that of its neighbours in the
 * list.
 */
#include "bot/Fan.h"

#include <algorithm>
#include <array>

namespace orvell::bot {
namespace {

/// Between neighbouring lines: degrees when turning, units when sliding.
constexpr float kTurnStep = 2;
constexpr float kSlideStep = 12;
/// The chance that a shot meant for one line takes it, or one of its neighbours.
constexpr std::array kScatter{0.06f, 0.24f, 0.4f, 0.24f, 0.06f};
constexpr float kRangeOfMiss = 400;

}  // namespace

Ray rayFrom(Vec2 origin, float rotation) {
    return {origin, advanceAlong({}, shotHeading(rotation), 1)};
}

// The trace does not depend on the ball to be fired, so it is done once here and serves each call
// of bestFor().
void Fan::add(Vec2 origin, float rotation, bool slides) {
    const Ray ray = rayFrom(origin, rotation);
    m_lines.push_back({ray, m_sight.trace(ray), slides});
}

void Fan::addTurn(Vec2 origin, float from, float to) {
    // From 0 to 360 this makes 180 lines, the last at 358, so the first is not repeated.
    const int count = static_cast<int>(std::abs(to - from) / kTurnStep);
    for (int i = 0; i < count; ++i) {
        add(origin, from + std::copysign(kTurnStep, to - from) * static_cast<float>(i), false);
    }
}

Fan Fan::around(const Sight& sight, Vec2 launcher) {
    Fan fan(sight);
    fan.addTurn(launcher, 0, 360);
    return fan;
}

Fan Fan::along(const Sight& sight, const LauncherEdge& edge) {
    // Left and right as the launcher faces.
    const float rest = edge.restRotation;
    const Ray rightward = rayFrom(edge.home, rest + 90);
    const float beyondEnds = LauncherEdge::kMaxY;
    // The points overshoot on purpose; nearestTo() brings them back onto the edge.
    const Vec2 left = edge.nearestTo(rightward.at(-beyondEnds));
    const Vec2 right = edge.nearestTo(rightward.at(beyondEnds));

    Fan fan(sight);
    fan.addTurn(left, rest - 90, rest);
    for (float slid = 0; slid < left.distanceTo(right); slid += kSlideStep) {
        fan.add(left + rightward.direction * slid, rest, true);
    }
    fan.addTurn(right, rest + kTurnStep, rest + 90);
    return fan;
}

Aim Fan::bestFor(const Ball& shot) const {
    std::vector<float> worths;
    worths.reserve(m_lines.size());
    for (const Line& line : m_lines) {
        worths.push_back(m_sight.worth(shot, line.ray, line.impact));
    }

    std::optional<Aim> best;
    const std::size_t count = m_lines.size();
    for (std::size_t i = 0; i < count; ++i) {
        float expected = 0;
        for (std::size_t tap = 0; tap < kScatter.size(); ++tap) {
            // Adding count first keeps the unsigned index from going below zero: for i = 0 and tap
            // = 0 of 180 lines it gives 178. A lone line worth 10 among misses of -1 comes to 3.4,
            // while the middle of three worth 6 comes to 5.16 and wins.
            expected += kScatter[tap] * worths[(i + count + tap - kScatter.size() / 2) % count];
        }
        if (best && best->worth >= expected) continue;
        const Line& line = m_lines[i];
        best = {line.ray, expected, line.impact ? line.impact->distance : kRangeOfMiss, line.slides};
    }
    // Holds a value because both builders add at least one line.
    return *best;
}

}  // namespace orvell::bot
