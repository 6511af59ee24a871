// What the bot makes of the board at one glance: where each ball is going, and what a shot is worth.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gameplay/rules/Board.h"

namespace orvell::bot {

/// A shot that clears a run is worth at least this. One that makes a pair is worth about a third, and one
/// that does harm less than nothing.
constexpr float kClearWorth = 10;

struct Ray {
    Vec2 origin;
    /// Of length 1.
    Vec2 direction;

    Vec2 at(float distance) const { return origin + direction * distance; }
};

/// Valid until the game takes its next step.
class Sight {
public:
    struct Impact {
        const ChainTrack* track = nullptr;
        const Ball* ball = nullptr;
        INSERT_SIDE side = INSERT_BEHIND;
        /// From the ray's origin.
        float distance = 0;
    };

    /// `paces` holds, for each track, the units a step that its chain is being pushed.
    Sight(const Board& board, std::span<const float> paces);

    /// Where a shot along the ray lands, given that the balls roll on while it flies.
    std::optional<Impact> trace(const Ray& ray) const;
    /// What firing `shot` along the ray gains. `impact` is the ray's trace.
    float worth(const Ball& shot, const Ray& ray, const std::optional<Impact>& impact) const;

private:
    struct Target {
        const ChainTrack* track;
        const Ball* ball;
        Vec2 position;
        /// The track's direction there.
        Vec2 forward;
        /// How far it rolls while a shot flies one unit.
        Vec2 drift;

        /// Where it is when a shot along the ray comes by, seen from the ray's origin.
        Vec2 offsetWhenPassed(const Ray& ray) const;
    };

    void addTargets(const ChainTrack& track, float pace);
    float worthOfBurning(const Ray& ray) const;

    std::vector<Target> m_targets;
};

}  // namespace orvell::bot
