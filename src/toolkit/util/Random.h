// The game's one random generator. The same seed gives the same sequence everywhere.
#pragma once

#include <cstdint>

namespace orvell::qvutils {

void srand(std::uint32_t seed);
/// Seeds from the clock, in whole seconds.
void srand();
/// Any 32-bit value; reduce it with an unsigned remainder.
std::uint32_t rand();

}  // namespace orvell::qvutils
