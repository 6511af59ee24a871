// Repeatable randomness for painted things: the same seed gives the same picture on every machine.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace orvell::baker {

/// A number in [0, 1) that depends only on the arguments.
float hashToUnit(int x, int y, int seed);

/// Smooth noise in about [-1, 1] with features one unit wide, plus `octaves - 1` ever finer layers.
float fractalNoise(glm::vec2 point, int octaves, int seed);

/// The point pushed about by up to `amount`, in swirls `size` wide.
glm::vec2 warp(glm::vec2 point, float size, float amount, int seed);

/// A sequence of random numbers.
class Dice {
public:
    explicit Dice(int seed) : m_seed(seed) {}

    float between(float low, float high) { return low + (high - low) * hashToUnit(m_throws++, 0, m_seed); }
    /// From 0 to count - 1.
    unsigned below(unsigned count) { return static_cast<unsigned>(between(0, static_cast<float>(count))); }

private:
    int m_seed;
    int m_throws = 0;
};

}  // namespace orvell::baker
