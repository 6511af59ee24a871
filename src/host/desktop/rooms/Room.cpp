/*
 * Pairs two copies of the game over a PeerLink and turns what happens on the network into JSON
 * events for the game. startMatch() opens the link, poll() passes its events to handle(), which
 * routes them by m_state, and takeEvent() gives out m_events oldest first. Matched and Leaving
 * imply a link and an opponent; Searching may have no link, and Idle has neither. Nothing moves
 * unless poll() is called, since deadlines, heartbeats and the silence check all run there.
 */
#include "host/desktop/rooms/Room.h"

#include "engine/core/Log.h"
#include "host/desktop/services/ServiceEvents.h"

namespace orvell {
namespace {

using namespace std::chrono_literals;
using Kind = PeerLink::Event::Kind;

// The first byte of a packet says what the rest is.
constexpr char kHello = 'H';      // the sender's name
constexpr char kMessage = 'M';    // a message from game to game
constexpr char kHeartbeat = 'B';  // nothing

// How long the connecting side waits before it opens a new link, also after it has been refused.
constexpr auto kAttemptTime = 2s;
constexpr auto kGreetingTime = 10s;
constexpr auto kLeavingTime = 3s;
constexpr float kHeartbeatSeconds = 1;
constexpr std::size_t kMaxNameBytes = 64;
/// A flood cannot keep a frame from ending.
constexpr int kMaxEventsPerPoll = 256;

/// The ids differ and are equally long, so that the game's rule makes exactly one side the leader.
Json::Value describePlayer(const std::string& name, bool listener) {
    Json::Value player;
    player["name"] = player["realname"] = name;
    player["id"] = player["parid"] = listener ? "p_1" : "p_2";
    return player;
}

}  // namespace

Room::Room(RoomAddress address, std::string playerName)
    : m_address(std::move(address)), m_playerName(std::move(playerName)) {}

void Room::startMatch() {
    // A match still running is dropped here; destroying the link tells the opponent.
    close();
    m_state = State::Searching;
    openLink();
    if (!m_link) {
        logError("cannot reach the room at %s:%d; check --room", m_address.host.c_str(), m_address.port);
    }
    // Also without a link, so that a lone player still meets the computer.
    m_events = {service_events::setData("createroom")};
}

void Room::leaveMatch() {
    // The link stays open so that the goodbye can be delivered. poll() closes it when the peer's
    // departure is reported, or after three seconds if that never comes.
    if (m_state == State::Matched) {
        m_state = State::Leaving;
        m_deadline = WallClock::now() + kLeavingTime;
        m_link->leave(m_opponent);
    } else if (m_state == State::Searching) {
        close();
    } else {
        return;
    }
    // Replaces the queue, so messages left over from the match do not reach the game after its
    // end.
    m_events = {service_events::setData("myoutend")};
}

void Room::send(const std::string& message, Delivery delivery) {
    // The tag takes one of the 16,384 bytes that PeerLink allows, so the longest message that goes
    // out has 16,383.
    if (m_state == State::Matched) m_link->send(m_opponent, kMessage + message, delivery);
}

void Room::poll(float seconds) {
    // Silence is added before the packets are read and judged after. If this step takes it past 30
    // seconds but a heartbeat is already waiting, the heartbeat sets it back to 0 and the match
    // goes on.
    if (m_state == State::Matched) keepInTouch(seconds);
    // Handling an event can close the link, so the link is tested again on each round.
    for (int i = 0; i < kMaxEventsPerPoll && m_link; ++i) {
        const std::optional<PeerLink::Event> event = m_link->poll();
        if (!event) break;
        handle(*event);
    }
    if (!m_link) return;

    if (m_state == State::Matched) {
        if (m_silence >= kSilenceSeconds) endMatch("disconroom");
    } else if (WallClock::now() >= m_deadline) {
        // Only Searching and Leaving get here. A listener that is searching ignores the deadline
        // and waits for as long as it takes.
        if (m_state == State::Leaving) {
            close();
        } else if (!m_link->isListener()) {
            // The address may have come free meanwhile, so this tries to bind it again first.
            openLink();
        }
    }
}

std::optional<std::string> Room::takeEvent() {
    if (m_events.empty()) return std::nullopt;
    std::string event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void Room::close() {
    m_state = State::Idle;
    // The peer belongs to the ENet host that goes with the link, so the pointer must not outlive
    // it. Events already queued stay for the game.
    m_opponent = nullptr;
    m_link.reset();
}

void Room::openLink() {
    // Without this, the assignment would open the new link while the old one still existed.
    m_link.reset();
    m_link = PeerLink::open(m_address);
    m_deadline = WallClock::now() + kAttemptTime;
}

void Room::handle(const PeerLink::Event& event) {
    const bool isGone = event.kind == Kind::Left || event.kind == Kind::Lost;
    if (m_state == State::Searching) {
        handleWhileSearching(event);
    } else if (event.peer != m_opponent) {
        // During a match, and while leaving one, others are refused as soon as they connect or
        // send something.
        if (!isGone) m_link->turnAway(event.peer);
    } else if (m_state == State::Matched) {
        handleOpponent(event);
    } else if (isGone) {
        close();
    }
}

/// The connecting side says hello; the listener answers the first one who does, and that makes the match.
void Room::handleWhileSearching(const PeerLink::Event& event) {
    const bool listener = m_link->isListener();
    if (event.kind == Kind::Received) {
        if (!event.packet.starts_with(kHello)) return;
        if (listener) sendHello(event.peer);
        // Skips the tag and caps the name: "HAnna" gives "Anna", and a bare "H" gives an empty
        // name.
        beginMatch(event.peer, event.packet.substr(1, kMaxNameBytes));
    } else if (!listener) {
        const bool connected = event.kind == Kind::Connected;
        if (connected) sendHello(event.peer);
        // Once connected, the room has ten seconds to answer the hello. After a refusal or a loss,
        // the next attempt comes two seconds later.
        m_deadline = WallClock::now() + (connected ? kGreetingTime : kAttemptTime);
    }
}

void Room::handleOpponent(const PeerLink::Event& event) {
    if (event.kind == Kind::Left) return endMatch("oppout");
    if (event.kind == Kind::Lost) return endMatch("disconroom");

    // Whatever arrives counts as a sign of life, even a heartbeat or a packet that is then
    // dropped.
    m_silence = 0;
    // Both kinds share one queue. With 40 events waiting, unreliable messages are dropped while
    // reliable ones are still taken, up to 128.
    const std::size_t backlog = event.delivery == Delivery::Reliable ? kReliableBacklog : kUnreliableBacklog;
    if (event.packet.starts_with(kMessage) && m_events.size() < backlog) {
        m_events.push_back(service_events::peerMessage(event.packet.substr(1)));
    }
}

void Room::sendHello(PeerLink::Peer peer) {
    m_link->send(peer, kHello + m_playerName.substr(0, kMaxNameBytes), Delivery::Reliable);
}

// Each side works out both ids for itself: the listener is p_1 on both computers, the other p_2.
void Room::beginMatch(PeerLink::Peer peer, const std::string& opponentName) {
    m_state = State::Matched;
    m_opponent = peer;
    m_silence = m_sinceHeartbeat = 0;

    const bool listener = m_link->isListener();
    const Json::Value opponent = describePlayer(opponentName, !listener);
    Json::Value introduction = opponent;
    // Made here from the hello, but handed to the game as though the opponent had sent it.
    introduction["cmd"] = "sendmydata";
    m_events.push_back(service_events::setData("setmy", describePlayer(m_playerName, listener)));
    m_events.push_back(service_events::peerMessage(json::writeCompact(introduction)));
    m_events.push_back(service_events::setData("oppin"));
    m_events.push_back(service_events::setData("setopp", opponent));
}

void Room::endMatch(const std::string& eventName) {
    // close() keeps the queue, so the game gets the messages that came before the end first.
    close();
    m_events.push_back(service_events::setData(eventName));
}

void Room::keepInTouch(float seconds) {
    m_silence += seconds;
    m_sinceHeartbeat += seconds;
    if (m_sinceHeartbeat < kHeartbeatSeconds) return;
    m_sinceHeartbeat = 0;
    // Sent unreliably because a lost heartbeat is made good by the next, a second later.
    m_link->send(m_opponent, {&kHeartbeat, 1}, Delivery::Unreliable);
}

}  // namespace orvell
