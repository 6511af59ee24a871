// Spreads the copies of a storyboard entry out in space and time.
#include "baker/skeletons/Part.h"

#include <glm/glm.hpp>
#include <stdexcept>

#include "baker/core/Noise.h"

namespace orvell::baker {
namespace {

using glm::vec2;

/// What sets one copy apart from the others.
struct Placement {
    // Where the path's (0, 0) ends up.
    vec2 origin;
    /// Degrees clockwise by which the copy and its path are turned.
    float heading;
    // Shortens the path: a factor from 1 - vary to 1.
    float reach;
    vec2 size;
    float start;
};

Placement placeCopy(const Recipe& entry, int copy, int copies, Dice& dice) {
    const float vary = entry.number("vary", 0);
    // The braces make sure that x is rolled before y; with parentheses the order would be open,
    // and one seed could give two layouts.
    const vec2 scatter = entry.pair("scatter", vec2(0)) * vec2{dice.between(-1, 1), dice.between(-1, 1)};
    // Spreads the copies evenly around 0: three copies without vary get -1/3, 0 and 1/3, so a fan
    // of 90 turns them by -30, 0 and 30 degrees. A single copy without vary gets 0 and isn't
    // turned.
    const float share = (copy + 0.5f + vary * dice.between(-1, 1)) / copies - 0.5f;
    return {
        .origin =
            entry.pair("at", vec2(0)) + entry.pair("step", vec2(0)) * static_cast<float>(copy) + scatter,
        .heading = entry.number("fan", 0) * share,
        .reach = dice.between(1 - vary, 1),
        .size = entry.pair("size", vec2(1)) * dice.between(1 - vary, 1),
        .start = entry.number("from", 0) + entry.number("stagger", 0) * copy,
    };
}

// With y pointing up, (0, 1) turned by 90 degrees becomes (1, 0).
vec2 turnedClockwise(vec2 point, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

/// The copies take the words of a setting in turn.
std::string wordFor(const Recipe& entry, const char* name, int copy) {
    const std::vector<std::string> words = entry.words(name);
    return words[copy % words.size()];
}

std::string blendOf(const Recipe& entry) {
    const std::string blend = entry.text("blend", "normal");
    if (blend != "normal" && blend != "additive") {
        throw std::invalid_argument("a blend is normal or additive");
    }
    return blend;
}

Part makeCopy(const Recipe& entry, int copy, const Placement& place, float duration) {
    const bool repeats = entry.has("every");
    const auto timeline = [&](const char* name, float resting) {
        const Timeline keys = readTimeline(entry.optional(name), resting);
        return repeats ? repeated(keys, place.start, entry.number("every"), duration)
                       : delayed(keys, place.start);
    };
    // A repeating part is attached from time 0, whatever its start; any other waits for its start.
    // Without "for" it has no vanishing time.
    Part part{
        .picture = wordFor(entry, "picture", copy),
        .tint = entry.has("tint") ? wordFor(entry, "tint", copy) : "ffffff",
        .blend = blendOf(entry),
        .appears = repeats ? 0 : place.start,
        .vanishes = entry.has("for") ? std::optional(place.start + entry.number("for")) : std::nullopt,
        .position = timeline("position", 0),
        .rotation = timeline("rotation", 0),
        .scale = timeline("scale", 1),
        .alpha = timeline("alpha", 1),
    };
    // Shrunk, then turned, then moved, so that the origin itself is neither scaled nor turned.
    // With reach 0.8, heading 90 and origin (10, 0), the key (0, 100) goes to (0, 80), (80, 0) and
    // (90, 0).
    for (Key& key : part.position) {
        key.value = place.origin + turnedClockwise(key.value * place.reach, place.heading);
    }
    // The heading turns the picture along with its path, while "turn" turns the picture alone.
    for (Key& key : part.rotation) {
        key.value += entry.number("turn", 0) + place.heading;
    }
    for (Key& key : part.scale) {
        key.value *= place.size;
    }
    return part;
}

}  // namespace

std::vector<Part> expandEntry(const Recipe& entry, float duration, int seed) {
    Dice dice(seed);
    const int copies = entry.whole("copies", 1);
    if (copies < 1) refuse("copies", "must be 1 or more");
    std::vector<Part> parts;
    // One sequence of rolls runs through the copies in order, so a copy's rolls depend on those
    // before it.
    for (int copy = 0; copy < copies; ++copy) {
        parts.push_back(makeCopy(entry, copy, placeCopy(entry, copy, copies, dice), duration));
    }
    return parts;
}

}  // namespace orvell::baker
