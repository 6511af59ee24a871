// Chooses where each prop of a layer goes and writes it as an SVG <use>.
#include "baker/scenery/Props.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <sstream>

#include "baker/core/Noise.h"

namespace orvell::baker {
namespace {

using glm::vec2;

/// A crowded layer ends up with fewer props than it asks for.
constexpr int kTriesPerProp = 40;

struct Spot {
    vec2 position;
    /// Degrees clockwise from up.
    float heading;
};

/// Props with light painted on them, such as rocks, may sway only a little.
float anyHeading(const Recipe& recipe, Dice& dice) {
    const float sway = recipe.number("sway", 180);
    return dice.between(-sway, sway);
}

/// The places listed under "at", each with a fan of "count" props when it gives a heading.
std::vector<Spot> listedSpots(const Recipe& recipe, Dice& dice) {
    const int count = recipe.whole("count", 1);
    const float fan = recipe.number("fan", 0);
    std::vector<Spot> spots;
    for (const Json::Value& place : recipe.list("at")) {
        const float heading = place.size() > 2 ? place[2].asFloat() : anyHeading(recipe, dice);
        for (int i = 0; i < count; ++i) {
            // From the outside in, so that the middle of a fan lies on top.
            const int rank = i % 2 == 0 ? i / 2 : count - 1 - i / 2;
            const float share = (rank + 0.5f + dice.between(-0.2f, 0.2f)) / count - 0.5f;
            spots.push_back({{place[0].asFloat(), place[1].asFloat()}, heading + fan * share});
        }
    }
    return spots;
}

std::vector<Spot> strewnSpots(const Recipe& recipe, vec2 size, Dice& dice) {
    const auto count = static_cast<std::size_t>(recipe.whole("count"));
    const float border = recipe.number("border", size.x);
    const float spacing = recipe.number("spacing", 0);
    std::vector<Spot> spots;
    for (std::size_t tries = 0; tries < count * kTriesPerProp && spots.size() < count; ++tries) {
        const vec2 position{dice.between(0, size.x), dice.between(0, size.y)};
        const vec2 toSides = glm::min(position, size - position);
        const bool crowded = std::ranges::any_of(
            spots, [&](const Spot& other) { return glm::distance(other.position, position) < spacing; });
        if (!crowded && std::min(toSides.x, toSides.y) <= border) {
            spots.push_back({position, anyHeading(recipe, dice)});
        }
    }
    return spots;
}

/// As SVG takes them.
std::vector<std::string> colorsOf(const Recipe& recipe) {
    if (!recipe.has("colors")) return {"#fff"};
    // Read as colours first, because the renderer would paint a misspelt one black.
    recipe.colors("colors");
    return recipe.words("colors");
}

/// A filter that gives props `height` above the ground a soft shadow.
std::string shadowFilter(float height) {
    std::ostringstream svg;
    svg << R"(<filter id="cast-shadow" filterUnits="userSpaceOnUse" x="0" y="0" width="100%" height="100%")"
        << R"( color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation=")"
        << 0.6f + 0.4f * height << R"("/><feOffset dx=")" << 0.6f * height << R"(" dy=")" << height
        << R"("/><feColorMatrix values="0 0 0 0 0 0 0 0 0 .02 0 0 0 0 .05 0 0 0 .55 0"/>)"
        << R"(<feComposite in="SourceGraphic"/></filter>)";
    return svg.str();
}

}  // namespace

std::string arrangeProps(const Recipe& recipe, vec2 size, int seed) {
    Dice dice(seed);
    const std::vector<std::string> props = recipe.words("props");
    const std::vector<std::string> colors = colorsOf(recipe);
    const vec2 scales = recipe.pair("scale", vec2(1));

    std::ostringstream svg;
    svg << R"(<g opacity=")" << recipe.number("opacity", 1) << R"(">)";
    if (recipe.has("height")) {
        svg << shadowFilter(recipe.number("height")) << R"x(<g filter="url(#cast-shadow)">)x";
    } else {
        svg << "<g>";
    }
    for (const Spot& spot : recipe.has("at") ? listedSpots(recipe, dice) : strewnSpots(recipe, size, dice)) {
        svg << R"(<use href="#)" << props[dice.below(props.size())] << R"(" color=")"
            << colors[dice.below(colors.size())] << R"(" transform="translate()" << spot.position.x << ' '
            << spot.position.y << ") rotate(" << spot.heading << ") scale("
            << dice.between(scales.x, scales.y) << ")\"/>";
    }
    svg << "</g></g>";
    return svg.str();
}

}  // namespace orvell::baker
