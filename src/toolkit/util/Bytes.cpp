/*
 * Packs integers into big-endian bytes and bit texts, and reads them back, one byte or digit at a
 * time.
 */
#include "toolkit/util/Bytes.h"

#include <bitset>
#include <span>

namespace orvell {

std::uint32_t bytesToInt(const void* bytes, unsigned count) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), count)) {
        // The bytes 01 02 give 1 * 256 + 2 = 258; no bytes give 0.
        value = value << 8 | byte;
    }
    return value;
}

void intToByte(int value, void* out, int count) {
    // Filled from the last byte back, since the lowest byte of the value goes last.
    for (int i = count - 1; i >= 0; --i, value >>= 8) {
        static_cast<std::uint8_t*>(out)[i] = static_cast<std::uint8_t>(value);
    }
}

std::string intToBinary(int value) {
    return uintToBinary(static_cast<unsigned>(value));
}

std::string uintToBinary(unsigned value) {
    return std::bitset<32>(value).to_string();
}

int binaryToInt(std::string_view bits) {
    return static_cast<int>(binaryToUint(bits));
}

unsigned binaryToUint(std::string_view bits) {
    unsigned value = 0;
    for (const char bit : bits) {
        // "101" gives 5. Beyond 32 digits the earliest ones are shifted out.
        value = value << 1 | static_cast<unsigned>(bit - '0');
    }
    return value;
}

}  // namespace orvell
