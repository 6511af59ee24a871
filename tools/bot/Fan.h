// Every shot that a launcher can make from where it stands, and the choice of the best.
#pragma once

#include <vector>

#include "bot/Sight.h"

namespace orvell::bot {

struct Aim {
    Ray ray;
    /// On average, for a hand that is a little off.
    float worth = 0;
    /// How far the shot flies.
    float range = 0;
    /// The launcher slides to the ray instead of turning to it.
    bool slides = false;
};

class Fan {
public:
    /// For a launcher that turns on the spot.
    static Fan around(const Sight& sight, Vec2 launcher);
    /// For one that slides along an edge, and turns outward at the ends of its rail.
    static Fan along(const Sight& sight, const LauncherEdge& edge);

    Aim bestFor(const Ball& shot) const;

private:
    struct Line {
        Ray ray;
        std::optional<Sight::Impact> impact;
        bool slides;
    };

    explicit Fan(const Sight& sight) : m_sight(sight) {}

    void add(Vec2 origin, float rotation, bool slides);
    /// From one rotation up to, but not including, another.
    void addTurn(Vec2 origin, float from, float to);

    const Sight& m_sight;
    /// Neighbours in the list are neighbours on the board.
    std::vector<Line> m_lines;
};

/// The ray of a launcher with that rotation.
Ray rayFrom(Vec2 origin, float rotation);

}  // namespace orvell::bot
