// Big-endian packing, and numbers as texts of bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvell {

/// Reads `count` bytes (up to 4), the most significant first, without extending the sign.
std::uint32_t bytesToInt(const void* bytes, unsigned count);
/// Writes the low `count` bytes (up to 4), the most significant first.
void intToByte(int value, void* out, int count);

/// 32 characters "0" and "1".
std::string intToBinary(int value);
std::string uintToBinary(unsigned value);
int binaryToInt(std::string_view bits);
unsigned binaryToUint(std::string_view bits);

}  // namespace orvell
