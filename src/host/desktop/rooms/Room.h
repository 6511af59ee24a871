// Two-player rooms without a server: copies of the game that name the same address find each other there.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "host/desktop/rooms/PeerLink.h"

namespace orvell {

/// Takes the game's room commands and produces the events of a game service (docs/versus-protocol.md).
class Room {
public:
    /// An opponent who says nothing for this long is gone.
    static constexpr float kSilenceSeconds = 30;
    /// While this many events wait for the game, further messages of that kind are dropped.
    static constexpr std::size_t kUnreliableBacklog = 32;
    static constexpr std::size_t kReliableBacklog = 128;

    Room(RoomAddress address, std::string playerName);

    void startMatch();
    /// Does nothing outside a search or a match.
    void leaveMatch();
    /// Dropped outside a match.
    void send(const std::string& message, Delivery delivery);

    /// Does the network's work. Call it every frame, in the background too, with the time that has passed.
    void poll(float seconds);
    /// The oldest event that the game has not had yet.
    std::optional<std::string> takeEvent();

private:
    /// Waiting for the network takes real time, however fast the game is stepped.
    using WallClock = std::chrono::steady_clock;

    enum class State { Idle, Searching, Matched, Leaving };

    void close();
    void openLink();
    void handle(const PeerLink::Event& event);
    void handleWhileSearching(const PeerLink::Event& event);
    void handleOpponent(const PeerLink::Event& event);
    void sendHello(PeerLink::Peer peer);
    void beginMatch(PeerLink::Peer peer, const std::string& opponentName);
    void endMatch(const std::string& eventName);
    void keepInTouch(float seconds);

    RoomAddress m_address;
    std::string m_playerName;

    State m_state = State::Idle;
    std::unique_ptr<PeerLink> m_link;
    PeerLink::Peer m_opponent = nullptr;
    /// When to give up on this attempt to connect, or on being heard leaving.
    WallClock::time_point m_deadline;
    float m_silence = 0;
    float m_sinceHeartbeat = 0;
    std::deque<std::string> m_events;
};

}  // namespace orvell
