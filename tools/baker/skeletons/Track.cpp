// Reads, shifts and repeats timelines.
#include "baker/skeletons/Track.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>

namespace orvell::baker {
namespace {

/// Far less than a frame: the time in which a repeated track jumps back to its start.
constexpr float kInstant = 0.001f;
constexpr std::string_view kCurves[] = {"linear", "in", "out", "inOut", "back", "step"};

Key readKey(const Json::Value& fields) {
    const bool hasCurve = fields.isArray() && !fields.empty() && fields[fields.size() - 1].isString();
    // The curve is told from the numbers by its type and place, and is left out of the count that
    // is checked next.
    const Json::ArrayIndex numbers = fields.size() - (hasCurve ? 1 : 0);
    if (numbers != 2 && numbers != 3) throw std::runtime_error("a key needs a time and one or two values");
    const std::string curve = hasCurve ? fields[numbers].asString() : "";
    if (hasCurve && std::ranges::count(kCurves, curve) == 0) {
        throw std::runtime_error("there is no curve \"" + curve + "\"");
    }
    // A key with a single value repeats it: for [1, 5], `numbers` is 2 and both places read
    // fields[1].
    return {fields[0].asFloat(), {fields[1].asFloat(), fields[numbers - 1].asFloat()}, curve};
}

/// A key at `time` on the straight line between its neighbours.
Key cutAt(const Track& track, float time) {
    const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
    if (next == track.begin()) return {time, next->value, ""};
    const Key& last = next[-1];
    // A step holds its value until the next key, and the last key holds for good.
    if (next == track.end() || last.curve == "step") return {time, last.value, last.curve};
    return {time, glm::mix(last.value, next->value, (time - last.time) / (next->time - last.time)),
            last.curve};
}

}  // namespace

Track readTrack(const Json::Value& keys, float resting) {
    if (keys.empty()) return {{0, glm::vec2(resting), ""}};
    Track track;
    for (const Json::Value& fields : keys)
        track.push_back(readKey(fields));
    // Two keys may share a time; only going back is refused.
    if (!std::ranges::is_sorted(track, {}, &Key::time)) throw std::runtime_error("keys are out of order");
    return track;
}

Track delayed(Track track, float seconds) {
    for (Key& key : track)
        key.time += seconds;
    return track;
}

// Lays shifted copies of the track end to end beyond both ends of the wanted span, then cuts the
// span out, so that a round already under way at 0 is included.
Track repeated(const Track& track, float start, float period, float duration) {
    if (period <= kInstant || track.back().time > period) {
        throw std::runtime_error("\"every\" must be at least as long as the part's keys");
    }
    if (track.size() == 1) return track;

    Track round = track;
    round.back().time = std::min(round.back().time, period - kInstant);
    // The last value must hold until the next round; any other curve would blend it into that
    // round's first key.
    round.back().curve = "step";
    Track rounds;
    // A round that begins exactly at `duration` is still added. With a start of 0, a period of 2
    // and a duration of 4, the rounds begin at -2, 0, 2 and 4, so the cuts at 0 and 4 find the
    // same value.
    for (int i = static_cast<int>(std::floor(-start / period)) - 1; start + i * period <= duration; ++i) {
        std::ranges::copy(delayed(round, start + i * period), std::back_inserter(rounds));
    }

    Track cut{cutAt(rounds, 0)};
    std::ranges::copy_if(rounds, std::back_inserter(cut),
                         [&](const Key& key) { return key.time > 0 && key.time < duration; });
    // Closes the span with the value reached at `duration`, after the filter above has dropped any
    // key there.
    cut.push_back(cutAt(rounds, duration));
    return cut;
}

}  // namespace orvell::baker
