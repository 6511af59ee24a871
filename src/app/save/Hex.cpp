/*
 * Turns bytes into hexadecimal text and back, high digit first, so the byte 0xAF becomes "af".
 */
#include "app/save/Hex.h"

namespace orvell {
namespace {

int digitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

std::string encodeHex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::vector<unsigned char> decodeHex(std::string_view text) {
    // Rounds down, so a last digit without a partner is dropped: "abc" gives the single byte 0xAB.
    std::vector<unsigned char> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Faulty digits raise no error: "g1" gives 16 * -1 + 1 = -15, stored as 241. A caller that
        // needs valid input has to check it beforehand.
        bytes[i] = static_cast<unsigned char>(16 * digitValue(text[2 * i]) + digitValue(text[2 * i + 1]));
    }
    return bytes;
}

}  // namespace orvell
