// A bad network between two copies of the game: a UDP relay on the loopback address that loses packets.
#pragma once

namespace orvell::test {

class LossyRelay {
public:
    /// In each direction it drops the first packet and then every fifth.
    static constexpr int kPacketsPerLoss = 5;

    /// What is sent to port() goes on to `targetPort`, and the answers go back to the latest sender.
    explicit LossyRelay(int targetPort);
    ~LossyRelay();
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    int port() const { return m_port; }
    int droppedCount() const { return m_droppedCount; }

    /// Passes on whatever has arrived. Never blocks.
    void forward();

private:
    int m_port;
    int m_targetPort;
    int m_senderPort = 0;
    int m_socket;
    int m_packetsToTarget = 0;
    int m_packetsFromTarget = 0;
    int m_droppedCount = 0;
};

}  // namespace orvell::test
