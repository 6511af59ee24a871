// A value that changes over time, given by keys and the curves between them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace orvell {

enum class Curve { Linear, In, Out, InOut, Back, Step };

/// How far along `curve` is at `progress`; both run from 0 to 1, though Back overshoots.
float ease(Curve curve, float progress);

float mix(float from, float to, float share);
Vec2 mix(Vec2 from, Vec2 to, float share);
Rgba mix(Rgba from, Rgba to, float share);

template <class T>
struct Timeline {
    struct Key {
        float time;
        T value;
        /// Leads to the next key.
        Curve curve;
    };

    /// The latest key that is not after `time`; null before the first.
    const Key* keyAt(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        return next == keys.begin() ? nullptr : &*(next - 1);
    }

    /// Holds its first and last values outside its keys, and gives `unkeyed` when it has none.
    T valueAt(float time, T unkeyed) const {
        if (keys.empty()) return unkeyed;
        const Key* key = keyAt(time);
        if (!key) return keys.front().value;
        if (key == &keys.back()) return key->value;
        const Key& next = key[1];
        return mix(key->value, next.value, ease(key->curve, (time - key->time) / (next.time - key->time)));
    }

    /// In time order.
    std::vector<Key> keys;
};

}  // namespace orvell
