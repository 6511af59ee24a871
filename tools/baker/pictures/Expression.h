// The {expressions} of picture catalogues (docs/assets.md).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvell::baker {

using Variables = std::map<std::string, std::string, std::less<>>;

/// `text` with each {name} replaced by that variable and each {arithmetic} by its result.
/// Throws std::invalid_argument when one cannot be worked out.
std::string substitute(std::string_view text, const Variables& variables);

/// Throws std::invalid_argument unless all of `text` is a number.
double toNumber(std::string_view text);

}  // namespace orvell::baker
