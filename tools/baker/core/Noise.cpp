// Hashes, and the gradient noise built on them.
#include "baker/core/Noise.h"

#include <glm/glm.hpp>

namespace orvell::baker {
namespace {

std::uint32_t hash(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1u +
                         static_cast<std::uint32_t>(y) * 0x85ebca77u +
                         static_cast<std::uint32_t>(seed) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

float gradientNoise(glm::vec2 point, int seed) {
    const glm::vec2 corner = glm::floor(point);
    const glm::vec2 within = point - corner;
    const auto slopeFrom = [&](int dx, int dy) {
        const std::uint32_t bits =
            hash(static_cast<int>(corner.x) + dx, static_cast<int>(corner.y) + dy, seed);
        const glm::vec2 gradient = glm::vec2(bits & 0xff, bits >> 8 & 0xff) / 127.5f - 1.f;
        return glm::dot(gradient, within - glm::vec2(dx, dy));
    };
    const glm::vec2 blend = within * within * (3.f - 2.f * within);
    return 2 * glm::mix(glm::mix(slopeFrom(0, 0), slopeFrom(1, 0), blend.x),
                        glm::mix(slopeFrom(0, 1), slopeFrom(1, 1), blend.x), blend.y);
}

}  // namespace

float hashToUnit(int x, int y, int seed) {
    return static_cast<float>(hash(x, y, seed) >> 8) / (1 << 24);
}

float fractalNoise(glm::vec2 point, int octaves, int seed) {
    // Each octave is turned as well as shrunk, which hides the grid.
    const glm::mat2 nextOctave(1.6f, 1.2f, -1.2f, 1.6f);
    float sum = 0;
    float weight = 0.7f;
    for (int octave = 0; octave < octaves; ++octave) {
        point = nextOctave * point;
        sum += weight * gradientNoise(point / 2.f, seed + octave);
        weight /= 2;
    }
    return sum;
}

glm::vec2 warp(glm::vec2 point, float size, float amount, int seed) {
    return point +
           amount * glm::vec2(fractalNoise(point / size, 2, seed), fractalNoise(point / size, 2, ~seed));
}

}  // namespace orvell::baker
