// Shades each material from noise and a height field.
#include "baker/scenery/Ground.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "baker/core/Noise.h"
#include "baker/scenery/Paving.h"

namespace orvell::baker {
namespace {

using glm::smoothstep;
using glm::vec2;
using glm::vec3;

// Points to the upper left and out of the picture, the same side as kShadowCaster, so shading and
// shadows agree.
const vec3 kTowardsSun = glm::normalize(vec3(-0.5f, -0.65f, 0.7f));
/// From a point to what would throw a shadow on it.
const vec2 kShadowCaster(-2, -3);

/// The colour at 0 to 1 along evenly spaced stops.
vec3 along(const std::vector<vec3>& stops, float position) {
    // With three stops, 0.75 scales to 1.5 and gives the even mix of the second and the third. At
    // 1 the first stop is already the last, hence the limit on its neighbour. There must be at
    // least one stop.
    const float scaled = std::clamp(position, 0.f, 1.f) * (stops.size() - 1);
    const auto first = static_cast<std::size_t>(scaled);
    return glm::mix(stops[first], stops[std::min(first + 1, stops.size() - 1)], scaled - first);
}

/// The top of one paving stone.
struct StoneFace {
    std::vector<vec3> palette;
    vec2 grain;
    float roughness;
    float cracks;
    int seed;

    struct Sample {
        vec3 color;
        float height;
    };

    // Each trait is a number that stays the same all over one stone. Two of them shift the noise,
    // so that the mottling does not run on from one stone into the next; the others set the tilt,
    // the cracking and the place in the palette.
    Sample at(vec2 point, const Stone& stone) const {
        const auto trait = [&](int which) { return hashToUnit(stone.id, which, seed); };
        const vec2 own = point + 900.f * vec2(trait(0), trait(1));
        const float mottle = fractalNoise(own / grain, 5, seed);
        const float speckle = fractalNoise(point / 2.2f, 1, seed);
        // Layers that have flaked off leave shallow steps.
        const float flakes = smoothstep(0.1f, 0.16f, mottle) + smoothstep(-0.3f, -0.24f, mottle);
        // Subtracting a half lets a stone lean either way; at its centre the tilt is 0.
        const float tilt = 0.14f * glm::dot(stone.fromCentre, vec2(trait(2), trait(3)) - 0.5f);
        const float crack = trait(4) < cracks ? crackAt(own) : 0;

        const vec3 color = along(palette, trait(5) + 0.25f * mottle) *
                           (1 + 0.12f * mottle + 0.035f * roughness * speckle - 0.4f * crack);
        return {color, tilt + roughness * (1.2f * mottle + 0.35f * flakes + 0.06f * speckle) - 0.9f * crack};
    }

    // Noise crosses zero along winding curves. The result is 1 on such a curve and falls to 0
    // where the noise is 0.011 away from zero, which leaves thin lines.
    float crackAt(vec2 point) const {
        return 1 - smoothstep(0.f, 0.011f, std::abs(fractalNoise(point / 190.f, 4, seed + 9)));
    }
};

Paving readPaving(const Recipe& recipe, int seed) {
    return {Paving::patternNamed(recipe.text("pattern")), recipe.pair("stone"),
            recipe.number("irregularity", 0), recipe.number("rounding", 6), seed};
}

}  // namespace

// m_hollows takes its size from m_colors, so the class must declare m_colors first. The hollows
// start at 0, so cover finds no joints unless pave ran before.
Ground::Ground(int width, int height)
    : m_width(width),
      m_height(height),
      m_colors(std::size_t{1} * width * height),
      m_hollows(m_colors.size()) {}

template <typename Paint>
void Ground::forEachPixel(Paint paint) const {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            paint(vec2(x, y), indexAt(x, y));
        }
    }
}

// Positions outside the picture give the nearest border pixel, so callers can look past the edge:
// in a picture 100 wide, (-2, 5) gives 500.
std::size_t Ground::indexAt(int x, int y) const {
    return std::size_t{1} * std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1);
}

// 0 in the centre, 1 in the middle of each side and about 1.41 in the corners, whatever the
// picture's proportions.
float Ground::borderliness(vec2 point) const {
    return glm::length(2.f * point / vec2(m_width, m_height) - 1.f);
}

// Takes the slope from the neighbours on both sides, which lie 2 pixels apart, hence the 2 in the
// normal.
float Ground::brightness(const std::vector<float>& heights, vec2 point) const {
    const auto heightAt = [&](vec2 offset) {
        const glm::ivec2 pixel(point + offset);
        return heights[indexAt(pixel.x, pixel.y)];
    };
    const vec3 normal =
        glm::normalize(vec3(heightAt({-1, 0}) - heightAt({1, 0}), heightAt({0, -1}) - heightAt({0, 1}), 2));
    // The division makes flat ground come out at exactly 1, so it keeps its colour; slopes that
    // face the sun get brighter than that.
    const float facing = std::max(glm::dot(normal, kTowardsSun), 0.f) / kTowardsSun.z;
    // A shadow begins where the caster stands more than 1 higher and is full from 6 on.
    const float shadow = smoothstep(1.f, 6.f, heightAt(kShadowCaster) - heightAt({0, 0}));
    return (0.35f + 0.65f * facing) * (1 - 0.25f * shadow);
}

// Works in two passes, because brightness needs the heights of the neighbours before it can shade
// a pixel. It also fills m_hollows, which cover reads, so moss or sand meant for the joints has to
// come later.
void Ground::pave(const Recipe& recipe, int seed) {
    const Paving paving = readPaving(recipe, seed);
    const StoneFace face{recipe.colors("colors"), recipe.pair("grain", vec2(46)),
                         recipe.number("roughness", 1), recipe.number("cracks", 0), seed};
    const float halfJoint = recipe.number("joint") / 2;
    const float bevel = recipe.number("bevel");
    const float wear = recipe.number("wear", 0);
    const float glow = recipe.number("glow", 0);
    const std::vector<vec3> jointColors = recipe.colors("jointColors");
    const vec2 origin = recipe.pair("origin", vec2(m_width, m_height) / 2.f);
    const float turn = glm::radians(recipe.number("turn", 0));
    // glm takes the numbers column by column, so this turns each point back by the angle, which
    // makes the paving appear turned forward.
    const glm::mat2 rotation(std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn));

    std::vector<float> heights(m_colors.size());
    std::vector<vec3> emitted(m_colors.size());
    forEachPixel([&](vec2 point, std::size_t i) {
        const vec2 laid = rotation * (point - origin);
        const Stone stone = paving.stoneAt(warp(laid, 44, wear, seed));
        // How far the point lies inside the stone's edge; negative in the joint. Wear gnaws at the
        // edge with noise.
        const float inset =
            stone.depth - halfJoint - 0.3f * wear * std::abs(fractalNoise(point / 9.f, 2, seed));
        const float onStone = smoothstep(-0.8f, 0.8f, inset);
        const float slope = 1 - std::clamp(inset / bevel, 0.f, 1.f);
        const StoneFace::Sample top = face.at(laid, stone);
        const float heat = 0.5f + fractalNoise(point / 210.f, 3, seed + 1);
        const vec3 jointColor = along(jointColors, heat - 0.05f * std::max(inset, -3.f));

        // The edge rises in a curve that flattens out at the bevel's end: with a bevel of 8 it is
        // 0 high at the edge, 3 at an inset of 4 and 4 from 8 on. The stone's own relief fades in
        // along with it.
        heights[i] = 0.5f * bevel * (1 - slope * slope) + (1 - slope) * top.height;
        m_hollows[i] = 1 - smoothstep(-2.f, 16.f, inset);
        m_colors[i] = glm::mix(jointColor * (1 - glow), top.color * (1 - 0.14f * m_hollows[i]), onStone);
        // Kept apart from the colour so that the second pass does not shade it. On the stone the
        // glow starts at 45% and dies away from the joint.
        emitted[i] = glow * jointColor * glm::mix(1.f, 0.45f * std::exp(-std::max(inset, 0.f) / 7), onStone);
    });
    forEachPixel([&](vec2 point, std::size_t i) {
        m_colors[i] = m_colors[i] * brightness(heights, point) + emitted[i];
    });
}

// Lays patches over what is there, also in two passes. Where the depth is not above 0, the ground
// keeps its colour, and its height and opacity stay 0.
void Ground::cover(const Recipe& recipe, int seed) {
    const std::vector<vec3> palette = recipe.colors("colors");
    const float patchSize = recipe.number("patch");
    const float amount = recipe.number("amount");
    const float inJoints = recipe.number("inJoints", 0);
    const float atBorders = recipe.number("atBorders", 0);
    const float softness = recipe.number("softness", 0.04f);
    const float thickness = recipe.number("thickness", 2);
    const float fuzz = recipe.number("fuzz", 0);
    const float ripples = recipe.number("ripples", 0);

    std::vector<float> heights(m_colors.size());
    std::vector<float> opacities(m_colors.size());
    forEachPixel([&](vec2 point, std::size_t i) {
        const float tufts = fuzz * fractalNoise(point / 5.f, 2, seed + 7);
        // Noise decides where patches lie, and a larger amount spreads them. The border term is
        // negative around the centre, so it thins the cover there while thickening it outside.
        const float depth = fractalNoise(point / patchSize, 4, seed) + amount + 0.16f * tufts +
                            inJoints * m_hollows[i] + atBorders * (borderliness(point) - 0.8f);
        if (depth <= 0) return;
        const float broad = fractalNoise(point / 70.f, 2, seed + 3);
        const float wave = std::sin(0.12f * point.x + 0.3f * point.y + 7 * broad);
        // Climbs fast and levels off at 1: a depth of 0.2 already gives 0.63.
        const float rise = 1 - std::exp(-5 * depth);
        opacities[i] = smoothstep(0.f, softness, depth);
        heights[i] = rise * (thickness * (1 + 0.5f * broad) + 1.1f * tufts + ripples * wave);
        m_colors[i] =
            glm::mix(m_colors[i], along(palette, 0.6f * rise + 0.5f * broad + 0.3f * tufts), opacities[i]);
    });
    forEachPixel([&](vec2 point, std::size_t i) {
        const glm::ivec2 caster(point + kShadowCaster);
        // Only a pixel less covered than its caster is darkened, so the shadow falls beside a
        // patch and not on its solid middle.
        const float shadow = std::max(opacities[indexAt(caster.x, caster.y)] - opacities[i], 0.f);
        m_colors[i] *= brightness(heights, point) * (1 - 0.22f * shadow);
    });
}

void Ground::flood(const Recipe& recipe, int seed) {
    const std::vector<vec3> palette = recipe.colors("colors");
    const vec2 murk = recipe.pair("murk");
    const vec3 sparkle = recipe.color("sparkle");
    // Sunlight through waves gathers in a net of bright lines, much like the joints of crazy paving.
    const Paving net{Paving::Pattern::Cells, recipe.pair("waves"), 1, 14, seed};

    // A copy, because each pixel looks up a displaced one, which may already be painted over in
    // m_colors.
    const std::vector<vec3> bed = m_colors;
    forEachPixel([&](vec2 point, std::size_t i) {
        const float shallowness =
            0.8f * borderliness(point) + 0.5f * fractalNoise(point / 260.f, 2, seed) - 0.1f;
        const glm::ivec2 seen(warp(point, 30, 3.5f, seed + 1));
        const float toLine = std::max(net.stoneAt(warp(point, 62, 30, seed + 2)).depth, 0.f);
        const float sunlit = smoothstep(-0.5f, 0.5f, fractalNoise(point / 170.f, 2, seed + 3));
        // The two murk values are the water's opacity where it is deepest and where it is
        // shallowest.
        const float opacity = glm::mix(murk.x, murk.y, std::clamp(shallowness, 0.f, 1.f));
        // The sparkle is added on top, as a narrow bright core and a wide faint halo around each
        // line. On the line they sum to 1; 9 pixels away about 0.11 is left. The sum may pass 1,
        // which toBitmap clamps.
        m_colors[i] = glm::mix(bed[indexAt(seen.x, seen.y)], along(palette, shallowness), opacity) +
                      sparkle * sunlit * (0.7f * std::exp(-toLine / 1.8f) + 0.3f * std::exp(-toLine / 9));
    });
}

void Ground::light(const Recipe& recipe, int seed) {
    // Mid-grey leaves a colour as it is, so that a tint can brighten as well as darken.
    constexpr float kTintGain = 2;
    const std::vector<vec3> tints = recipe.colors("colors");
    const float dapple = recipe.number("dapple", 0);
    // Added to the point, this moves the middle of the tints up and to the left, towards the sun.
    const vec2 offCentre = vec2(m_width, m_height) * 0.05f;

    forEachPixel([&](vec2 point, std::size_t i) {
        const float leaves = smoothstep(-0.22f, 0.22f, fractalNoise(point / 130.f, 3, seed)) - 0.5f;
        // Dividing by 1.4 brings the corners to about 1, the end of the tints.
        m_colors[i] *= kTintGain * along(tints, borderliness(point + offCentre) / 1.4f + dapple * leaves);
    });
}

// Expects premultiplied colours: the picture's are added whole and only the ground is scaled. A
// pixel of 64 with alpha 128 over ground at 1 gives (64 + 127) / 255, about 0.75.
void Ground::overlay(const Bitmap& picture) {
    forEachPixel([&](vec2 point, std::size_t i) {
        const Rgba pixel = picture.at(static_cast<int>(point.x), static_cast<int>(point.y));
        m_colors[i] =
            (vec3(pixel.r, pixel.g, pixel.b) + m_colors[i] * static_cast<float>(kOpaque - pixel.a)) / 255.f;
    });
}

Bitmap Ground::toBitmap() const {
    Bitmap bitmap{m_width, m_height, {}};
    bitmap.pixels.reserve(m_colors.size() * Bitmap::kBytesPerPixel);
    for (const vec3& color : m_colors) {
        // Earlier layers can push a colour past 1, which would overflow the byte without the
        // clamp. Adding 0.5 rounds to the nearest, as the conversion cuts off fractions.
        const glm::vec<3, std::uint8_t> bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
        bitmap.pixels.insert(bitmap.pixels.end(), {bytes.r, bytes.g, bytes.b, kOpaque});
    }
    return bitmap;
}

}  // namespace orvell::baker
