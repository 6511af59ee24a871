// One UDP endpoint on ENet, either listening on the room's address or connecting to it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/bridge/GameService.h"
#include "host/desktop/Options.h"

struct _ENetHost;
struct _ENetPeer;

namespace orvell {

class PeerLink {
public:
    using Peer = _ENetPeer*;

    struct Event {
        enum class Kind { Connected, Received, Left, Lost };

        Kind kind;
        Peer peer;
        std::string packet = {};
        Delivery delivery = Delivery::Reliable;
    };

    /// Larger packets are neither sent nor accepted.
    static constexpr std::size_t kMaxPacketBytes = 16 * 1024;

    /// Listens on the address if it can be bound, and otherwise starts connecting to it. Null when the host
    /// name is unknown or there is no network at all.
    static std::unique_ptr<PeerLink> open(const RoomAddress& address);

    /// Tells whoever is still connected that this side has left, without waiting for them to hear it.
    ~PeerLink();
    PeerLink(const PeerLink&) = delete;
    PeerLink& operator=(const PeerLink&) = delete;

    bool isListener() const { return m_listener; }

    /// Does the network's work and gives the next event, if there is one. Never blocks.
    std::optional<Event> poll();
    void send(Peer peer, std::string_view packet, Delivery delivery);
    /// Leaves once everything reliable has arrived; an event for the peer follows when that is done.
    void leave(Peer peer);
    /// Drops the peer at once.
    void turnAway(Peer peer);

private:
    PeerLink(_ENetHost* host, bool listener) : m_host(host), m_listener(listener) {}

    _ENetHost* m_host;
    bool m_listener;
};

}  // namespace orvell
