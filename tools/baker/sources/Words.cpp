/*
 * Splits and converts the text of sources, and takes a number or a colour only when every
 * character belongs to it.
 */
#include "baker/sources/Words.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <sstream>

#include "baker/core/Errors.h"

namespace orvell::baker {

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream words{std::string(text)};
    // The empty braces stand for the end of the stream; a blank text gives no words.
    return {std::istream_iterator<std::string>(words), {}};
}

std::string toLowerCase(std::string text) {
    // The unsigned char matters: tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

double toNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that does not fit, so "12px" is caught by
    // comparing the end.
    if (error != std::errc() || end != text.data() + text.size()) {
        refuse(text, "is neither a number nor a known variable");
    }
    return value;
}

std::optional<glm::vec3> parseRgb(std::string_view digits) {
    constexpr std::size_t kDigits = 6;
    constexpr int kHexadecimal = 16;
    unsigned hex = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != kDigits || std::from_chars(digits.data(), end, hex, kHexadecimal).ptr != end) {
        return std::nullopt;
    }
    return rgb(hex);
}

}  // namespace orvell::baker
