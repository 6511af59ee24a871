// Reads, shifts and repeats timelines.
#include "baker/skeletons/Timeline.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>

namespace orvell::baker {
namespace {

/// Far less than a frame: the time in which a repeated timeline jumps back to its start.
constexpr float kInstant = 0.001f;
constexpr std::string_view kCurves[] = {"linear", "in", "out", "inOut", "back", "step"};

Key readKey(const Json::Value& fields) {
    const bool hasCurve = fields.isArray() && !fields.empty() && fields[fields.size() - 1].isString();
    // A closing string is the curve and is not counted, so [0.5, 10, 20, "in"] has three numbers
    // and [0.5, 10] has two.
    const Json::ArrayIndex numbers = fields.size() - (hasCurve ? 1 : 0);
    if (numbers != 2 && numbers != 3) throw std::invalid_argument("a key needs a time and one or two values");
    const std::string curve = hasCurve ? fields[numbers].asString() : "";
    if (hasCurve && std::ranges::count(kCurves, curve) == 0) {
        throw std::invalid_argument("there is no curve \"" + curve + "\"");
    }
    // With two numbers the last one is fields[1] again, so [0.5, 10] gives the value (10, 10).
    return {fields[0].asFloat(), {fields[1].asFloat(), fields[numbers - 1].asFloat()}, curve};
}

/// A key at `time` on the straight line between its neighbours.
Key cutAt(const Timeline& timeline, float time) {
    // Finds the first key strictly after `time`, so a key exactly at `time` counts as the last one
    // and its value comes back unblended. This also keeps the divisor below above 0.
    const auto next = std::ranges::upper_bound(timeline, time, {}, &Key::time);
    if (next == timeline.begin()) return {time, next->value, ""};
    const Key& last = next[-1];
    if (next == timeline.end() || last.curve == "step") return {time, last.value, last.curve};
    return {time, glm::mix(last.value, next->value, (time - last.time) / (next->time - last.time)),
            last.curve};
}

}  // namespace

Timeline readTimeline(const Json::Value& keys, float resting) {
    if (keys.empty()) return {{0, glm::vec2(resting), ""}};
    Timeline timeline;
    for (const Json::Value& fields : keys) {
        timeline.push_back(readKey(fields));
    }
    if (!std::ranges::is_sorted(timeline, {}, &Key::time)) {
        throw std::invalid_argument("keys are out of order");
    }
    return timeline;
}

Timeline delayed(Timeline timeline, float seconds) {
    for (Key& key : timeline) {
        key.time += seconds;
    }
    return timeline;
}

Timeline repeated(const Timeline& timeline, float start, float period, float duration) {
    if (period <= kInstant || timeline.back().time > period) {
        throw std::invalid_argument("\"every\" must be at least as long as the part's keys");
    }
    // One key holds its value throughout, so there is nothing to repeat.
    if (timeline.size() == 1) return timeline;

    Timeline round = timeline;
    // Keeps the last key ahead of the next round's start: with a period of 2, a key at 2 moves to
    // 1.999 and holds until the next round.
    round.back().time = std::min(round.back().time, period - kInstant);
    round.back().curve = "step";
    Timeline rounds;
    // Begins one round before the one under way at 0, so that a key lies at or before 0 for the
    // cut. With a start of 0.5 and a period of 2, i begins at -2 and the rounds at -3.5, -1.5 and
    // 0.5.
    for (int i = static_cast<int>(std::floor(-start / period)) - 1; start + i * period <= duration; ++i) {
        std::ranges::copy(delayed(round, start + i * period), std::back_inserter(rounds));
    }

    Timeline cut{cutAt(rounds, 0)};
    // Keys at 0 and at `duration` are left out because the two cuts stand for them.
    std::ranges::copy_if(rounds, std::back_inserter(cut),
                         [&](const Key& key) { return key.time > 0 && key.time < duration; });
    cut.push_back(cutAt(rounds, duration));
    return cut;
}

}  // namespace orvell::baker
