// Base64 with the standard alphabet of RFC 4648.
#pragma once

#include <string>
#include <string_view>

namespace orvell {

/// Padded, without line breaks.
std::string base64_encode(std::string_view bytes);
/// Stops without an error at the first character outside the alphabet, "=" included.
std::string base64_decode(std::string_view coded);

}  // namespace orvell
