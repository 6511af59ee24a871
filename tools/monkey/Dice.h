// Seeded chance for the monkey and the fuzzers, apart from the game's own generator.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace orvell::monkey {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_random(seed) {}

    std::uint32_t roll() { return static_cast<std::uint32_t>(m_random()); }
    /// From 0 up to, but not including, `count`, which is positive.
    int below(std::size_t count) { return static_cast<int>(roll() % count); }
    /// Both ends included.
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int count) { return below(count) == 0; }
    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 m_random;
};

}  // namespace orvell::monkey
