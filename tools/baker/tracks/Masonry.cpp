/*
 * Paints the stone channel, its bridges and its tunnel roofs one pixel at a time, from the pixel's
 * place in relation to the lane. Each public function turns distances into depths inside an edge,
 * and the helpers turn those depths into soft edges, bevels, joints and shadows. The layers are
 * then stacked with over(), whose first argument is the upper one. Nothing is kept between calls,
 * and the noise and hashes take fixed seeds.
 */
#include "baker/tracks/Masonry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "baker/core/Noise.h"
#include "baker/sources/Words.h"
#include "baker/tracks/Covers.h"
#include "baker/tracks/Plane.h"

namespace orvell::baker {
namespace {

using Color = glm::vec3;
using glm::mix;
using glm::smoothstep;

constexpr Color kStoneCool = rgb(0xd9d3bd);
constexpr Color kStoneWarm = rgb(0xecd9ae);
constexpr Color kMortar = rgb(0x4a4130);
constexpr Color kMoss = rgb(0x71884a);
constexpr Color kGold = rgb(0xe8b040);
constexpr Color kBedDeep = rgb(0x0f2a36);
constexpr Color kBedShallow = rgb(0x1d5260);
constexpr Color kGlint = rgb(0x7fe0d8);
constexpr Color kRoofDark = rgb(0xa8482c);
constexpr Color kRoofLight = rgb(0xd8783e);
constexpr Color kShade = rgb(0x040c12);

constexpr float kBedRadius = 29.5f;
constexpr float kStoneLength = 46;
constexpr float kBedTileLength = 56;
constexpr float kBevel = 4.5f;
/// How far the parapets reach from a bridge's middle.
constexpr float kParapetReach = 66;

// Has length 1, so its dot product with a unit direction runs from -1 to 1. The board's y axis
// points up, so the light comes from the upper left.
constexpr Vec2 kToLight{-0.6f, 0.8f};

// The colour is stored multiplied by its opacity. Whoever wants to change it later must divide by
// the opacity first, as bridgePaint() does.
Paint coat(Color color, float opacity) {
    return {glm::clamp(color, 0.0f, 1.0f) * opacity, opacity};
}

/// How much of a pixel lies inside an edge, given how deep its middle does.
float coverage(float depth) {
    // An edge through the pixel's middle gives 0.5; half a pixel further in gives 1, and half a
    // pixel out gives 0.
    return std::clamp(depth + 0.5f, 0.0f, 1.0f);
}

/// How steep a rounded edge is at this depth: 1 at the edge, 0 on the flat.
float steepness(float depth, float bevel) {
    const float share = std::clamp(1 - depth / bevel, 0.0f, 1.0f);
    return share * share;
}

/// A surface that falls away towards `slope`. A level one keeps its colour.
Color lit(Color color, Vec2 slope, float gloss) {
    // The root keeps this between -1 and 1 however steep the slope is, so -facing can serve as a
    // mixing share below. Only the gloss can push it past 1, hence the std::min.
    const float facing = dot(slope, kToLight) / std::sqrt(1 + dot(slope, slope));
    if (facing > 0) return mix(color, Color(1, 0.99f, 0.93f), std::min(1.0f, facing * gloss));
    return color * mix(Color(1), Color(0.2f, 0.22f, 0.3f), -facing);
}

float noiseAt(Vec2 point, float size, int octaves, int seed) {
    return fractalNoise(glm::vec2(point.x, point.y) / size, octaves, seed);
}

/// Which of a row of equal pieces a place lies in, and how far it is from the nearer joint.
struct Piece {
    // With pieces of 46, a place at 60 lies in piece 1, whose middle is 69: fromMiddle is -9 and
    // depth 14. Rounding down keeps pieces before 0 whole too: -5 lies in piece -1, with depth 5.
    Piece(float along, float length)
        : index(static_cast<int>(std::floor(along / length))),
          fromMiddle(along - (index + 0.5f) * length),
          depth(length / 2 - std::abs(fromMiddle)) {}

    // Each field is worked out from the ones above it, so their order must stay.
    int index;
    float fromMiddle;
    float depth;
};

/// A dressed stone. `slope` is that of its bevels, and `depth` the distance from its nearest edge.
Color stoneColor(Vec2 point, float tint, Vec2 slope, float depth) {
    Color color = mix(kStoneCool, kStoneWarm, tint) * (0.95f + 0.07f * noiseAt(point, 9, 3, 1));
    // Depth counts against the damp, so moss gathers along the joints and thins out towards the
    // middle of a stone.
    const float damp = noiseAt(point, 70, 2, 11) + 0.5f * noiseAt(point, 4, 1, 21) - 0.12f * depth;
    color = mix(color, kMoss, 0.7f * smoothstep(0.05f, 0.55f, damp));
    return mix(kMortar, lit(color, slope, 1.3f), coverage(depth - 0.4f));
}

Color kerbColor(const LanePixel& pixel, Vec2 point) {
    // Tells the two kerbs apart. One is shifted by half a stone, so that joints do not face each
    // other across the channel, and the hash gives each side its own tints.
    const int side = cross(pixel.way, pixel.outwards) > 0 ? 1 : 0;
    const Piece stone(pixel.along + side * kStoneLength / 2, kStoneLength);
    const float inner = pixel.distance - kBedRadius;
    const float outer = kChannelRadius - pixel.distance;
    // The outer edge falls away from the lane and the inner one towards it, hence the opposite
    // signs. The ends of a stone fall along the lane.
    const Vec2 slope = pixel.outwards * (1.6f * (steepness(outer, kBevel + 1) - steepness(inner, kBevel))) +
                       pixel.way * std::copysign(steepness(stone.depth, kBevel - 1), stone.fromMiddle);
    return stoneColor(point, hashToUnit(stone.index, side, 3), slope,
                      std::min({inner + 1, outer - 0.3f, stone.depth}));
}

/// Glazed tiles under a film of water. Their joints point the way that the balls roll.
Color bedColor(const LanePixel& pixel, Vec2 point) {
    const float rise = pixel.distance / kBedRadius;
    // The distance has no sign, so the joints bend back equally on both sides, by about 16 samples
    // where they reach the kerb.
    const Piece tile(pixel.along + 0.55f * pixel.distance, kBedTileLength);
    Color color =
        mix(kBedShallow, kBedDeep, 0.15f + 0.6f * rise * rise + 0.22f * hashToUnit(tile.index, 0, 5));
    // The bed is hollow: its side nearer the light slopes away from it and is darkened, the far
    // side is brightened.
    color *= 1 - 0.22f * rise * dot(pixel.outwards, kToLight);

    // Peaks where the noise crosses zero and is gone at 0.2 to either side, which leaves thin
    // bright veins.
    const float ripple = 1 - std::min(1.0f, 5 * std::abs(noiseAt(point, 26, 2, 31)));
    color = mix(color, kGlint, 0.07f * ripple * ripple);
    color = mix(color, kShade, 0.42f * coverage(1 - tile.depth));
    if (tile.fromMiddle > 0) color = mix(color, kGlint, 0.14f * coverage(0.9f - std::abs(tile.depth - 2)));

    constexpr float kKerbShadow = 7;
    // The kerb on the light's side throws its shadow inwards. There the shade begins 15.5 from the
    // middle, and on the opposite side only at the kerb itself.
    const float shaded = pixel.distance + kKerbShadow * dot(pixel.outwards, kToLight);
    color = mix(color, kShade, 0.55f * smoothstep(kBedRadius - 7, kBedRadius + 3, shaded));
    return mix(color, kShade, 0.5f * smoothstep(kBedRadius - 3, kBedRadius, pixel.distance));
}

/// `depth` inside an edge that faces `outwards`, of something that stands `height` above the ground.
Paint shadowOf(float depth, Vec2 outwards, float height, float strength) {
    // The shadow leans away from the light. At height 7 it reaches 16.1 beyond an edge that faces
    // away from the light, but 2.1 beyond one that faces it. A zero `outwards` spreads it evenly.
    const float shifted = depth - height * dot(outwards, kToLight);
    return coat(kShade, strength * smoothstep(-1.3f * height, 0.8f * height, shifted));
}

/// A round gilded bar or knob; `offset` leads from its middle to the pixel.
Paint goldPaint(Vec2 offset, float radius) {
    const float depth = radius - offset.length();
    // The slope grows from 0 in the middle to 1.5 at the rim, which makes the bar look round.
    const Color metal = lit(kGold, offset * (1.5f / radius), 1.2f);
    const Paint body = coat(mix(rgb(0x5a3810), metal, coverage(depth - 0.8f)), coverage(depth));
    return over(body,
                coat(kShade, 0.45f * smoothstep(-2.0f, 1.0f, radius - (offset + kToLight * 1.6f).length())));
}

Color roofTileColor(const LanePixel& pixel, float fromMiddle, Vec2 vault) {
    constexpr float kRowWidth = 10;
    constexpr float kTileLength = 15;
    // Each row of scales laps over the next one down from the ridge.
    const auto scaleIn = [&](int row) { return Piece(fromMiddle + row * kTileLength / 2, kTileLength); };
    // Scalloped: in row 0 the edge lies 12 from the ridge at a scale's middle and 6.5 at its
    // joints.
    const auto lowerEdgeOf = [&](int row) {
        const float share = 2 * scaleIn(row).fromMiddle / kTileLength;
        return (row + 1) * kRowWidth + 2 - 5.5f * share * share;
    };
    int row = 0;
    // Ends only for a finite distance. roofPaint() returns before it gets here when the pixel is
    // beyond the eaves, which includes pixels with no lane near.
    while (pixel.distance > lowerEdgeOf(row)) {
        ++row;
    }

    Color color = mix(kRoofDark, kRoofLight, hashToUnit(scaleIn(row).index, row, 7));
    const float toEdge = lowerEdgeOf(row) - pixel.distance;
    color = mix(color, kStoneWarm, 0.4f * steepness(toEdge, 4));
    // Shade just below the edge of the row above; the top row has none over it.
    const float lapped = row == 0 ? 0 : steepness(pixel.distance - lowerEdgeOf(row - 1), 5);
    color = mix(color, kShade, std::max(0.6f * lapped, 0.6f * coverage(0.3f - toEdge)));
    return lit(color, vault, 0.4f);
}

}  // namespace

Paint channelPaint(const LanePixel& pixel, Vec2 point) {
    const float opacity = coverage(kChannelRadius - pixel.distance);
    const float kerb = coverage(pixel.distance - kBedRadius);
    if (opacity == 0) return Paint(0);
    // Well inside the bed the kerb need not be worked out. On the seam the kerb fades in from
    // kShade, which draws a dark line between the two.
    if (kerb == 0) return coat(bedColor(pixel, point), 1);
    return coat(mix(kShade, kerbColor(pixel, point), kerb), opacity);
}

Paint channelShadow(const LanePixel& pixel) {
    const float depth = kChannelRadius - pixel.distance;
    // A long shadow that leans away from the light lies over a short, even one that darkens the
    // ground all round.
    return over(shadowOf(depth, pixel.outwards, 7, 0.55f), shadowOf(depth, {}, 4, 0.4f));
}

Paint bridgePaint(const LanePixel& pixel, Vec2 point, float fromMiddle) {
    constexpr float kRailRadius = 3.2f;
    constexpr float kPostRadius = 6;
    // The middle of the kerb. Distances have no sign, so one rail and one post formula serve both
    // parapets.
    constexpr float kRailLine = (kBedRadius + kChannelRadius) / 2;
    const Vec2 aside = pixel.outwards * (pixel.distance - kRailLine);
    // Zero between the ends of the parapet, so the rail is a straight bar with round ends.
    const Vec2 pastEnd = pixel.way * (fromMiddle - std::clamp(fromMiddle, -kParapetReach, kParapetReach));
    // Measures from the nearest of three posts, at -66, 0 and 66: a pixel at 40 is taken as -26
    // from the last one.
    const Vec2 pastPost =
        pixel.way *
        (fromMiddle - kParapetReach * std::clamp(std::round(fromMiddle / kParapetReach), -1.0f, 1.0f));

    Paint paint = channelPaint(pixel, point);
    // The hump: the ramp that faces the light is brighter, and the other one darker.
    const float rise =
        std::abs(fromMiddle) < 1.5f * kParapetReach ? std::sin(kPi * fromMiddle / (1.5f * kParapetReach)) : 0;
    if (paint.a > 0) {
        paint = coat(Color(paint) / paint.a * (1 + 0.16f * rise * dot(pixel.way, kToLight)), paint.a);
    }
    return over(goldPaint(aside + pastPost, kPostRadius),
                over(goldPaint(aside + pastEnd, kRailRadius), paint));
}

Paint bridgeShadow(const LanePixel& pixel) {
    // From 0.44 on the side towards the light to 0.80 on the side away from it.
    const float strength = 0.62f + 0.18f * -dot(pixel.outwards, kToLight);
    return coat(kShade, strength * smoothstep(-kCoverShadow, -1.0f, kChannelRadius - pixel.distance));
}

Paint roofPaint(const LanePixel& pixel, Vec2 point, float fromMiddle, float reach) {
    constexpr float kArchWidth = 15;
    constexpr float kArchStone = 17;
    constexpr float kEaves = 2;
    const Vec2 toEnd = pixel.way * std::copysign(1.0f, fromMiddle);
    const float endDepth = reach - std::abs(fromMiddle);
    const float sideDepth = kChannelRadius + kEaves - pixel.distance;
    // The nearer of the two edges decides, so the roof ends both at the eaves and at `reach` along
    // the lane.
    const float depth = std::min(endDepth, sideDepth);
    const Vec2 vault = pixel.outwards * (0.9f * pixel.distance / kChannelRadius);
    const Paint shadow = coat(kShade, 0.7f * smoothstep(-kCoverShadow, 0.0f, endDepth) *
                                          smoothstep(kEaves - kCoverShadow, 2.0f, sideDepth));
    if (coverage(depth) == 0) return shadow;

    Paint paint = coat(roofTileColor(pixel, fromMiddle, vault), 1);
    // Darkens the tiles just behind the arch, fading over 7, and along the eaves. It is at full
    // strength beneath the arch too, but the arch is painted over it.
    paint = over(coat(kShade, 0.6f * std::max(steepness(endDepth - kArchWidth, 7), steepness(sideDepth, 2))),
                 paint);
    paint = over(goldPaint(pixel.outwards * pixel.distance, 3.4f), paint);

    // Half a stone is added so that one stone sits centred on the ridge, with the others mirrored
    // on both sides.
    const Piece stone(pixel.distance + kArchStone / 2, kArchStone);
    const Vec2 slope =
        vault * 0.6f +
        toEnd * (1.5f * (steepness(endDepth, kBevel) - steepness(kArchWidth - endDepth, kBevel)));
    const Color arch = stoneColor(point, hashToUnit(stone.index, 0, 9), slope,
                                  std::min({depth, stone.depth, kArchWidth - endDepth + 0.5f}));
    paint = over(coat(arch, coverage(kArchWidth - endDepth)), paint);
    // Scaling the whole paint fades colour and opacity together, as coat() stores them, so the
    // shadow shows through at the roof's edge.
    return over(paint * coverage(depth), shadow);
}

}  // namespace orvell::baker
