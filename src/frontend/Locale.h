// Comparing countries and languages, which goes by their first two letters in either case.
#pragma once

#include <string_view>

#include "toolkit/util/Text.h"

namespace orvell {

/// False when either text is shorter than two letters.
inline bool sameTwoLetterCode(std::string_view a, std::string_view b) {
    return a.size() >= 2 && qvutils::istartsWith(b, a.substr(0, 2));
}

}  // namespace orvell
