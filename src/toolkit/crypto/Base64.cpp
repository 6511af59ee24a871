/*
 * Converts between bytes and base64 text by passing bits through a small store: each step pushes
 * new bits in at the low end and takes full groups from the top of those still waiting.
 */
#include "toolkit/crypto/Base64.h"

#include <cstdint>

namespace orvell {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr unsigned kDigitMask = 0x3F;
constexpr std::size_t kGroupLength = 4;

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string coded;
    std::uint32_t bits = 0;
    int waiting = 0;
    for (const unsigned char byte : bytes) {
        // Bits already used are shifted out at the top or masked away; at most 13 are waiting at a
        // time.
        bits = bits << kByteBits | byte;
        for (waiting += kByteBits; waiting >= kDigitBits; waiting -= kDigitBits) {
            coded += kAlphabet[bits >> (waiting - kDigitBits) & kDigitMask];
        }
    }
    // Fills the last digit up with zero bits: "M" gives "T" and two bits left over, which become
    // "Q", and padding makes it "TQ==".
    if (waiting > 0) coded += kAlphabet[bits << (kDigitBits - waiting) & kDigitMask];
    while (coded.size() % kGroupLength != 0) {
        coded += '=';
    }
    return coded;
}

std::string base64_decode(std::string_view coded) {
    std::string bytes;
    std::uint32_t bits = 0;
    int waiting = 0;
    for (const char character : coded) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) break;
        bits = bits << kDigitBits | static_cast<std::uint32_t>(digit);
        waiting += kDigitBits;
        if (waiting >= kByteBits) {
            waiting -= kByteBits;
            // The cast keeps only the low eight bits. Bits left at the end that do not fill a byte
            // are dropped.
            bytes += static_cast<char>(bits >> waiting);
        }
    }
    return bytes;
}

}  // namespace orvell
