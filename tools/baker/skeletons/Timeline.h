// A timeline of keys, as it is read from a storyboard and reshaped before it is written to a skeleton.
#pragma once

#include <json/value.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace orvell::baker {

struct Key {
    float time = 0;
    /// A timeline of single numbers holds each in both places.
    glm::vec2 value{};
    /// What leads to the next key; empty for a straight line.
    std::string curve;
};

using Timeline = std::vector<Key>;

/// Keys are [time, value] or [time, x, y], then perhaps a curve. No keys give one key of `resting`.
/// Throws when a key is malformed or out of order.
Timeline readTimeline(const Json::Value& keys, float resting);

Timeline delayed(Timeline timeline, float seconds);

/// The timeline played over and over, one round beginning at `start`, cut to the time from 0 to `duration`.
/// When `period` divides `duration` the result loops without a jump.
Timeline repeated(const Timeline& timeline, float start, float period, float duration);

}  // namespace orvell::baker
