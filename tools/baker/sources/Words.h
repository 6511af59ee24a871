// The words, numbers and colours that sources are written in.
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvell::baker {

/// What stands between white space.
std::vector<std::string> wordsOf(std::string_view text);

/// Of ASCII letters only.
std::string toLowerCase(std::string text);

/// Throws std::invalid_argument unless all of `text` is a number.
double toNumber(std::string_view text);

/// 0xrrggbb, with channels from 0 to 1.
constexpr glm::vec3 rgb(unsigned hex) {
    return {(hex >> 16) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f};
}

/// Nothing unless `digits` is "rrggbb".
std::optional<glm::vec3> parseRgb(std::string_view digits);

}  // namespace orvell::baker
