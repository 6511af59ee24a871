/*
 * Carries UDP packets both ways between a target port and whoever sent last, through a single
 * socket, and loses some of them by count. The port a packet came from decides its direction.
 * Nothing moves between calls to forward(), so the owner has to keep calling it.
 */
#include "scenarios/versus/LossyRelay.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "support/Process.h"

namespace orvell::test {

LossyRelay::LossyRelay(int targetPort)
    : m_port(freeUdpPort()), m_targetPort(targetPort), m_socket(bindLoopback(SOCK_DGRAM, m_port)) {
    if (m_socket < 0) throw std::runtime_error("the relay's port is taken");
}

LossyRelay::~LossyRelay() {
    close(m_socket);
}

void LossyRelay::forward() {
    std::array<char, 4096> packet;
    for (;;) {
        sockaddr_in peer{};
        auto* address = reinterpret_cast<sockaddr*>(&peer);
        socklen_t addressSize = sizeof peer;
        const ssize_t size =
            recvfrom(m_socket, packet.data(), packet.size(), MSG_DONTWAIT, address, &addressSize);
        // With MSG_DONTWAIT an empty queue is reported as an error, which is the normal way out of
        // the loop.
        if (size < 0) return;

        const bool fromTarget = ntohs(peer.sin_port) == m_targetPort;
        if (!fromTarget) m_senderPort = ntohs(peer.sin_port);
        int& count = fromTarget ? m_packetsFromTarget : m_packetsToTarget;
        // Each direction has its own count, starting at 0, so the packets numbered 0, 5 and 10 are
        // lost.
        if (count++ % kPacketsPerLoss == 0) {
            ++m_droppedCount;
            continue;
        }
        peer.sin_port = htons(fromTarget ? m_senderPort : m_targetPort);
        sendto(m_socket, packet.data(), size, 0, address, addressSize);
    }
}

}  // namespace orvell::test
