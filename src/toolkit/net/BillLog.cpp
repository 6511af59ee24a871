/*
 * Sends a billing record to a configured server without making the caller wait. BillLog_Connect
 * builds the whole record from its arguments and the settings, then hands it to a thread of its
 * own, which looks up the address, connects, sends and closes. BillLog_Configure has to come
 * first, since without an address nothing is sent. Failures on the thread are dropped silently.
 */
#include "toolkit/net/BillLog.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "toolkit/thread/UThread.h"
#include "toolkit/util/Bytes.h"

namespace orvell {
namespace {

constexpr const char* kRecordTag = "QV06";
constexpr std::size_t kPhoneWidth = 12;
constexpr std::size_t kGameKindWidth = 4;
constexpr std::size_t kBillCodeWidth = 12;
constexpr timeval kSocketTimeout{.tv_sec = 5, .tv_usec = 0};

BillLogSettings s_settings;

/// All that a sender thread needs, so that it shares nothing with the caller or with other reports.
struct Report {
    std::string address;
    std::string port;
    std::string record;
};

std::string textField(std::string text, std::size_t width) {
    // Cuts a longer text and fills a shorter one with zero bytes, so each field starts at a fixed
    // place in the payload.
    text.resize(width, '\0');
    return text;
}

std::string numberField(int value) {
    std::string bytes(4, '\0');
    intToByte(value, bytes.data(), 4);
    return bytes;
}

std::string recordOf(std::string payload, std::uint8_t mask) {
    for (char& byte : payload) {
        byte = static_cast<char>(byte ^ mask);
    }
    // Only the payload is masked; the tag and the length stay readable. The length counts the
    // payload alone: its fields of 12, 4, 12 and 4 bytes make 32, and the whole record is 40.
    return kRecordTag + numberField(static_cast<int>(payload.size())) + payload;
}

void sendTo(const addrinfo& server, const std::string& record) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return;
    // Set before connecting, which the send time-out then limits too.
    for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO}) {
        setsockopt(connection, SOL_SOCKET, option, &kSocketTimeout, sizeof kSocketTimeout);
    }
    if (connect(connection, server.ai_addr, server.ai_addrlen) == 0) {
        _billsend(connection, record.data(), static_cast<int>(record.size()));
    }
    close(connection);
}

/// Takes over the Report that it is handed.
void BillthreadFunc(void* handed) {
    // Owned from the first line on, so the report is freed on the early return as well.
    const std::unique_ptr<Report> report(static_cast<Report*>(handed));
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* servers = nullptr;
    if (getaddrinfo(report->address.c_str(), report->port.c_str(), &wanted, &servers) != 0) return;
    // Only the first address found is tried.
    sendTo(*servers, report->record);
    freeaddrinfo(servers);
}

}  // namespace

void BillLog_Configure(BillLogSettings settings) {
    s_settings = std::move(settings);
}

int BillLog_Connect(const std::string& phoneNo, const std::string& gameKind, const std::string& billCode,
                    int billMoney, bool test) {
    // Without an address reporting is off, which counts as success.
    if (s_settings.address.empty()) return 0;

    const std::string payload = textField(phoneNo, kPhoneWidth) + textField(gameKind, kGameKindWidth) +
                                textField(billCode, kBillCodeWidth) + numberField(billMoney);
    auto* report =
        new Report{s_settings.address, std::to_string(test ? s_settings.testPort : s_settings.port),
                   recordOf(payload, s_settings.payloadMask)};
    // Once the thread has started, the report belongs to it and must not be touched here. The 0
    // says only that the thread runs, not that the record arrived.
    if (UThread::StartThread(BillthreadFunc, report)) return 0;
    delete report;
    return EAGAIN;
}

int _billsend(int socket, const char* data, int length) {
    for (ssize_t done = 0; done < length;) {
        // One call may take only part of the data, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a connection closed by the other end into an error; otherwise the
        // signal could end the process.
        const ssize_t sent = send(socket, data + done, length - done, MSG_NOSIGNAL);
        if (sent <= 0) return 0;
        done += sent;
    }
    return 1;
}

int _billmakeint(char a, char b, char c, char d) {
    const std::array bytes{a, b, c, d};
    return static_cast<int>(bytesToInt(bytes.data(), bytes.size()));
}

}  // namespace orvell
