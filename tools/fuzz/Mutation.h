// Damage that leaves an input well-formed enough to get past its parser, as flipping bytes seldom does.
#pragma once

#include <string>

#include "monkey/Dice.h"

namespace orvell::fuzz {

/// Makes one to three changes: an extreme number, a value of another kind, a moved line, a cut.
std::string mutate(std::string input, monkey::Dice& dice);

}  // namespace orvell::fuzz
