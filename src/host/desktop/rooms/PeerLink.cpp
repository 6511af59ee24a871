#include "host/desktop/rooms/PeerLink.h"

#include <enet/enet.h>

#include <span>

namespace orvell {
namespace {

constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
constexpr std::size_t kChannelCount = 2;

/// The opponent, and places for others to knock and be turned away.
constexpr std::size_t kListenerPlaces = 16;
constexpr std::size_t kMaxWaitingBytes = 64 * PeerLink::kMaxPacketBytes;

/// Sent with a deliberate disconnection; ENet's own time-out reports 0.
constexpr enet_uint32 kLeftOnPurpose = 1;
/// Longer than the room's own rule about silence, which is the one that counts.
constexpr enet_uint32 kTimeoutMs = 60'000;

bool startNetworking() {
    static const bool s_started = enet_initialize() == 0;
    return s_started;
}

ENetHost* connectTo(const ENetAddress& address) {
    ENetHost* host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (!host) return nullptr;
    // A connected socket hears nobody but the room.
    if (enet_socket_connect(host->socket, &address) == 0 &&
        enet_host_connect(host, &address, kChannelCount, 0)) {
        return host;
    }
    enet_host_destroy(host);
    return nullptr;
}

void configure(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kTimeoutMs, kTimeoutMs);
    // A slow frame on the other side looks like congestion to ENet, which would then hold back the boards
    // and heartbeats. There are too few of them to congest anything.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

PeerLink::Event takePacket(const ENetEvent& event) {
    std::string bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return {PeerLink::Event::Kind::Received, event.peer, std::move(bytes),
            event.channelID == kReliableChannel ? Delivery::Reliable : Delivery::Unreliable};
}

}  // namespace

std::unique_ptr<PeerLink> PeerLink::open(const RoomAddress& room) {
    ENetAddress address{ENET_HOST_ANY, room.port};
    if (!startNetworking() || enet_address_set_host(&address, room.host.c_str()) != 0) return nullptr;

    ENetHost* host = enet_host_create(&address, kListenerPlaces, kChannelCount, 0, 0);
    const bool listener = host != nullptr;
    if (!listener) host = connectTo(address);
    if (!host) return nullptr;
    // ENet refuses a larger packet before it allocates for it, but then also stalls the reliable channel, so
    // it only guards against the absurd; poll() applies the real limit.
    host->maximumPacketSize = kMaxWaitingBytes / 4;
    host->maximumWaitingData = kMaxWaitingBytes;
    return std::unique_ptr<PeerLink>(new PeerLink(host, listener));
}

PeerLink::~PeerLink() {
    enet_host_flush(m_host);
    for (ENetPeer& peer : std::span(m_host->peers, m_host->peerCount)) {
        turnAway(&peer);
    }
    enet_host_destroy(m_host);
}

std::optional<PeerLink::Event> PeerLink::poll() {
    ENetEvent event;
    if (enet_host_service(m_host, &event, 0) <= 0) return std::nullopt;
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: configure(event.peer); return Event{Event::Kind::Connected, event.peer};
        case ENET_EVENT_TYPE_DISCONNECT:
            return Event{event.data == kLeftOnPurpose ? Event::Kind::Left : Event::Kind::Lost, event.peer};
        case ENET_EVENT_TYPE_RECEIVE: {
            Event received = takePacket(event);
            if (received.packet.size() > kMaxPacketBytes) received.packet.clear();
            return received;
        }
        case ENET_EVENT_TYPE_NONE: break;
    }
    return std::nullopt;
}

void PeerLink::send(Peer peer, std::string_view bytes, Delivery delivery) {
    if (bytes.size() > kMaxPacketBytes) return;
    const bool reliable = delivery == Delivery::Reliable;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (!packet) return;
    if (enet_peer_send(peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0) {
        enet_packet_destroy(packet);
    }
    enet_host_flush(m_host);
}

void PeerLink::leave(Peer peer) {
    enet_peer_disconnect_later(peer, kLeftOnPurpose);
    enet_host_flush(m_host);
}

void PeerLink::turnAway(Peer peer) {
    enet_peer_disconnect_now(peer, kLeftOnPurpose);
}

}  // namespace orvell
