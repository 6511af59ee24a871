// Reading text that ought to be UTF-8. Bytes that are not become the replacement character.
#pragma once

#include <string>

namespace orvell {

std::string repairUtf8(const std::string& text);
std::u32string decodeUtf8(const std::string& text);

}  // namespace orvell
