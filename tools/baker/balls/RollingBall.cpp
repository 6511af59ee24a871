// Traces each pixel of a ball back to its place on the face.
#include "baker/balls/RollingBall.h"

#include <glm/glm.hpp>

#include "engine/core/Geometry.h"

namespace orvell::baker {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int kSamplesPerSide = 4;
/// A little inside the frame, so that the edge stays smooth when the frame is turned.
constexpr float kRadius = kBallDiameter / 2.f - 0.6f;
/// The share of a face's half width that covers a quarter turn; the rest is margin.
constexpr float kQuarterTurn = 100.f / 104;
/// With three copies of the face around the ball, one emblem is always in sight.
constexpr float kAngleBetweenFaces = 2 * kPi / 3;

/// Distance from the face's middle stands for the angle from the z axis.
vec3 colorAt(const Bitmap& face, vec3 surface) {
    const float fromAxis = std::max(glm::length(vec2(surface)), 1e-6f);
    const float fromPole = std::atan2(fromAxis, surface.z) / (kPi / 2);
    const vec2 onFace = -vec2(surface) / fromAxis * fromPole * kQuarterTurn;
    const glm::ivec2 pixel((onFace + 1.f) / 2.f * vec2(face.width, face.height));
    const Rgba color = face.at(pixel.x, pixel.y);
    return {color.r, color.g, color.b};
}

/// Darker and richer towards the rim, and alike on all sides, because the frame turns with the track.
vec3 shade(vec3 color, float facing) {
    const float rim = (1 - facing) * (1 - facing);
    return glm::mix(color, 0.62f * color * color / 255.f, rim);
}

/// `offset` is from the ball's middle in radii, with y down.
vec4 sample(const Bitmap& face, vec2 offset, float angle) {
    const float squared = glm::dot(offset, offset);
    if (squared >= 1) return vec4(0);
    const float facing = std::sqrt(1 - squared);
    const float fromFace = std::remainder(std::atan2(offset.y, facing) - angle, kAngleBetweenFaces);
    const float fromAxle = std::hypot(offset.y, facing);
    const vec3 surface(offset.x, fromAxle * std::sin(fromFace), fromAxle * std::cos(fromFace));
    return {shade(colorAt(face, surface), facing), kOpaque};
}

vec4 averageOverPixel(const Bitmap& face, vec2 pixel, float angle) {
    constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
    vec4 sum(0);
    for (int i = 0; i < kSamples; ++i) {
        const vec2 within = (vec2(i % kSamplesPerSide, i / kSamplesPerSide) + 0.5f) / float{kSamplesPerSide};
        sum += sample(face, (pixel + within - kBallDiameter / 2.f) / kRadius, angle);
    }
    return sum / float{kSamples};
}

}  // namespace

Bitmap drawRollingBall(const Bitmap& face, int frame) {
    const float angle = 2 * kPi * frame / kRollingFrames;
    Bitmap ball{kBallDiameter, kBallDiameter, {}};
    for (int y = 0; y < kBallDiameter; ++y) {
        for (int x = 0; x < kBallDiameter; ++x) {
            const glm::vec<4, std::uint8_t> bytes(averageOverPixel(face, vec2(x, y), angle) + 0.5f);
            ball.pixels.insert(ball.pixels.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
        }
    }
    return ball;
}

}  // namespace orvell::baker
