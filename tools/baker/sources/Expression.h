// The {expressions} of picture catalogues, storyboards and the difficulty curve (docs/assets.md).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvell::baker {

using Variables = std::map<std::string, std::string, std::less<>>;

/// `text` with each {name} replaced by that variable and each {arithmetic} by its result.
/// Throws std::invalid_argument when one cannot be worked out.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace orvell::baker
