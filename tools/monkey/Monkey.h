// A player without a plan: random taps, drags, back keys, trips to the background and relaunches.
#pragma once

#include <map>
#include <string>

#include "monkey/Dice.h"
#include "monkey/Opponent.h"
#include "monkey/Playground.h"

namespace orvell::monkey {

/// The same seed gives the same run.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    /// Plays for that much game time. Throws at a dead end, and when a resource is missing.
    void play(int minutes);
    /// Where the time went and what was done, a line each.
    std::string report() const;

private:
    struct Antic;

    void doOneAntic();
    void proveWayOut();
    void startAnyGame();
    Vec2 anyPoint();
    Vec2 anyButton();

    void tapButton() { m_game.tap(anyButton()); }
    void tapAnywhere() { m_game.tap(anyPoint()); }
    void pressBack() { m_game.pressBack(); }
    void drag();
    void pressTwoButtons();
    void holdThroughAnotherAntic();
    void visitBackground();
    void lookAway();
    void letTheBotPlay();
    void drawFrame();
    void relaunch();

    Dice m_dice;
    Opponent m_opponent;
    std::map<std::string, long long> m_stepsByPlace;
    std::map<std::string, int> m_tally;
    /// Last, because the game still makes calls while it shuts down.
    Playground m_game;
};

}  // namespace orvell::monkey
