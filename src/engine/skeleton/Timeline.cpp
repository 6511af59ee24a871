/*
 * Supplies the arithmetic behind Timeline::valueAt: ease() bends the progress between two keys,
 * and mix() blends their values by the result.
 */
#include "engine/skeleton/Timeline.h"

namespace orvell {
namespace {

/// Overshoots by a tenth.
constexpr float kBackTension = 1.7f;

}  // namespace

float ease(Curve curve, float progress) {
    const float rest = 1 - progress;
    switch (curve) {
        case Curve::Linear: return progress;
        case Curve::In: return progress * progress;
        case Curve::Out: return 1 - rest * rest;
        case Curve::InOut: return progress * progress * (3 - 2 * progress);
        // Halfway this gives 1 - 0.25 * (0.5 - 0.85) = 1.0875, already past the target; at 1 it is
        // back to exactly 1.
        case Curve::Back: return 1 - rest * rest * (rest - kBackTension * progress);
        case Curve::Step: break;
    }
    return 0;
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

Vec2 mix(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

Rgba mix(Rgba from, Rgba to, float share) {
    const auto channel = [share](float a, float b) {
        // An overshooting share leaves the byte range: 0 to 255 at 1.0875 gives 277, held at 255.
        return static_cast<std::uint8_t>(std::clamp(std::lround(mix(a, b, share)), 0L, 255L));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace orvell
