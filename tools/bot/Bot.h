// A player for tests and surveys. It looks at the board as a person could, and acts only by touches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "bot/Fan.h"
#include "bot/Navigation.h"

namespace orvell {
class StageSolver;
}

namespace orvell::bot {

enum class Outcome {
    Won,
    Lost,
    /// A chain has reached the exit, and the offer waits for an answer.
    ContinueOffered,
    TimeUp,
    /// The play screen is not showing any more.
    Left,
};

/// "won", "lost", "continue", "timeout" or "left".
const char* nameOf(Outcome outcome);

/// A decent player and no more: it fires at most twice a second, is about 2 degrees off, sees only the next
/// clearance and buys nothing. Many short calls of play() give the same game as one long one.
class Bot {
public:
    /// An idle player only dismisses the tips.
    enum class Effort { Playing, Idle };

    /// Its errors and hesitations come from a generator of its own, so the game's draws are left alone.
    explicit Bot(std::uint32_t seed = 1, Effort effort = Effort::Playing)
        : m_random(seed), m_effort(effort) {}

    /// Plays on the play screen that is showing, for at most `maxSteps`.
    Outcome play(long long maxSteps, const Stepper& step);

    int shotCount() const { return m_shotCount; }

private:
    /// How many steps the hand rests after an action.
    struct Rest {
        int least;
        int most;
    };
    static constexpr Rest kRestAfterShot{30, 54};
    static constexpr Rest kRestAfterTap{18, 30};

    void act(const PlayScene& screen);
    void watchChains(const StageSolver& solver);
    void takeTurn(const PlayScene& screen);
    void fire(const PlayScene& screen, const Aim& aim);
    void tap(Vec2 point, Rest rest);

    std::mt19937 m_random;
    Effort m_effort;
    int m_restSteps = 0;
    int m_tapsSinceShot = 0;
    int m_shotCount = 0;
    /// For each track: where its back ball was a step ago, and the units a step that it has lately moved.
    std::array<int, kTracksPerStage> m_backPositions{};
    std::array<float, kTracksPerStage> m_paces{};
};

}  // namespace orvell::bot
