// A game whose two tracks are kept full of balls, with the bot at the launcher.
#pragma once

#include "bench/Game.h"
#include "bot/Bot.h"

namespace orvell {
class Board;
class StageSolver;
}  // namespace orvell

namespace orvell::bench {

struct Crowd {
    /// Versus is against the computer, whose board is as full.
    GAME_MODE mode = GAME_MODE_STAGE;
    /// Each track runs its course this many times over, and holds as many times the balls.
    int laps = 1;
};

/// No packaged pair of tracks holds a hundred balls in one lap.
constexpr Crowd kHundredBalls{.laps = 2};

/// The stage is the packaged one with the longest pair of tracks, with its own pictures, speed, armour and
/// items. Its chains roll in almost to the exits.
class CrowdedGame {
public:
    explicit CrowdedGame(Crowd crowd, Surface surface = Surface::Offscreen);

    /// The bot takes its turn. Every few seconds the round starts anew, before its chains thin out or arrive.
    void prepareStep();
    void step() { m_game.step(); }

    /// On both boards, in versus.
    int ballCount() const;
    int shotsInFlight() const;

private:
    void startRound();
    std::array<const Board*, 2> boards() const;

    test::TempDir m_overlay;
    Game m_game;
    bot::Bot m_bot;
    int m_stepsLeft = 0;
};

}  // namespace orvell::bench
