// Bytes as hexadecimal text and back.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvell {

/// Two lower-case digits for each byte.
std::string encodeHex(std::span<const unsigned char> bytes);
/// Whole pairs only, in either letter case. A character that is no digit counts as -1.
std::vector<unsigned char> decodeHex(std::string_view text);

}  // namespace orvell
