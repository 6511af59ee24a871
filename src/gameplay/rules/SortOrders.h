// Comparators that sort the board's records in ascending order.
#pragma once

#include <array>
#include <cstdint>

#include "gameplay/rules/Ball.h"

namespace orvell {

/// From the entrance to the exit.
inline bool valueUpOrderGameBallPos(const Ball* one, const Ball* other) {
    return one->m_pos < other->m_pos;
}

/// Four values, ordered by the last.
using RemovePointPair = std::array<int, 4>;

constexpr bool valueUpOrderPair(const RemovePointPair& one, const RemovePointPair& other) {
    return one.back() < other.back();
}

/// Packed words, ordered by the upper half of the second.
using Block3 = std::array<std::uint32_t, 3>;

constexpr bool valueUpOrderBlock(const Block3& one, const Block3& other) {
    constexpr int kHalfWordBits = 16;
    return (one[1] >> kHalfWordBits) < (other[1] >> kHalfWordBits);
}

}  // namespace orvell
