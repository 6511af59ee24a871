// Someone to meet online. It keeps to the protocol (docs/versus-protocol.md) but plays no board: on a whim it
// wins, loses, asks for a rematch, falls silent or leaves.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/StaticCall.h"
#include "monkey/Dice.h"

namespace orvell::monkey {

class Opponent {
public:
    explicit Opponent(std::uint32_t seed) : m_dice(seed) {}

    /// Give it every call that the game makes, and every step.
    void hear(const StaticCall& call);
    void step();
    /// For a new launch.
    void forgetMatch();

private:
    enum class State { Away, Lobby, Playing };

    void join();
    void answer(const Json::Value& message);
    void actOnWhim();
    void proposeMapIfLeader();
    void say(const std::string& message);
    void leaveWith(const std::string& event);

    Dice m_dice;
    State m_state = State::Away;
    bool m_leads = false;
    bool m_wantsRematch = false;
    bool m_playerWantsRematch = false;
    /// The map that it proposes until it is answered; negative for none.
    int m_proposedMap = -1;
    int m_boardNumber = 0;
    /// Events on their way, oldest first.
    std::deque<std::string> m_outbox;
};

}  // namespace orvell::monkey
