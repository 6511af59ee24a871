// Reports a purchase to the billing-log server: one 40-byte record over a TCP connection, sent in the
// background.
#pragma once

#include <cstdint>
#include <string>

namespace orvell {

struct BillLogSettings {
    /// An IPv4 address or a host name. While it is empty no connection is made.
    std::string address{};
    /// Every byte after the record's header is XORed with it.
    std::uint8_t payloadMask = 0;
    std::uint16_t port = 34500;
    std::uint16_t testPort = 34599;
};

/// Applies to the reports made from now on.
void BillLog_Configure(BillLogSettings settings);

/// The texts are cut to 12, 4 and 12 bytes. Gives 0, or the POSIX error number when the sender could not be
/// started; whatever fails after that, the report is dropped silently.
int BillLog_Connect(const std::string& phoneNo, const std::string& gameKind, const std::string& billCode,
                    int billMoney, bool test);

/// Sends all of `data`. 1 when it did, 0 when the connection failed.
int _billsend(int socket, const char* data, int length);
/// `a` is the most significant byte.
int _billmakeint(char a, char b, char c, char d);

}  // namespace orvell
