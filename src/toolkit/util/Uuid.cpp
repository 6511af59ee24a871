/*
 * Builds a UUID from one instant used twice: in 100 ns ticks for the first three groups, and in
 * whole seconds as the seed for the last two. Calls within the same second therefore share their
 * last two groups and differ in the time alone. Each creation also overwrites g_nSeed, which _rand
 * shares with its other callers.
 */
#include "toolkit/util/Uuid.h"

#include "engine/core/Log.h"

namespace orvell {
namespace {

/// From 15 October 1582 to 1 January 1970, in units of 100 ns.
constexpr std::uint64_t kTicksBeforeEpoch = 0x01B21DD213814000;
constexpr unsigned kVersionOne = 0x1000;
constexpr unsigned kStandardVariant = 0x8000;
constexpr unsigned kClockSequenceMask = 0x3FFF;
constexpr int kNodeBytes = 6;
constexpr std::uint64_t kRandomMultiplier = 214013;
constexpr std::uint64_t kRandomIncrement = 2531011;

void seedWith(WallTime now) {
    g_nSeed = std::chrono::system_clock::to_time_t(now);
}

}  // namespace

std::uint64_t g_nSeed = 0;

int _rand() {
    g_nSeed = g_nSeed * kRandomMultiplier + kRandomIncrement;
    // Takes bits 16 to 30 of the new state. Seed 1 gives 2745024, and so 41.
    return static_cast<int>(g_nSeed >> 16 & 0x7FFF);
}

std::array<std::uint8_t, 14> get_random(WallTime now) {
    seedWith(now);
    std::array<std::uint8_t, 14> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const int value = _rand();
        bytes[i] = static_cast<std::uint8_t>(value);
        bytes[i + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    return bytes;
}

std::uint64_t get_system_time(WallTime now) {
    const auto microseconds = std::chrono::floor<std::chrono::microseconds>(now.time_since_epoch());
    // One microsecond is ten ticks.
    return microseconds.count() * 10 + kTicksBeforeEpoch;
}

std::string M_Create_UUID(WallTime now) {
    const std::uint64_t time = get_system_time(now);
    auto node = get_random(now);
    // The multicast bit, which no network card's address has, marks the node as made up.
    node[0] |= 1;
    // Seeding again repeats the first draw, whose bytes also began the node. A draw of 0x6F2E
    // gives the group AF2E here and a node starting 2F6F, its first byte raised from 2E by the
    // multicast bit.
    seedWith(now);
    const unsigned clockSequence = _rand() & kClockSequenceMask;

    std::string text = formatText(
        "%08X-%04X-%04X-%04X-", static_cast<std::uint32_t>(time), static_cast<std::uint16_t>(time >> 32),
        static_cast<std::uint16_t>(time >> 48) | kVersionOne, clockSequence | kStandardVariant);
    for (int i = 0; i < kNodeBytes; ++i) {
        text += formatText("%02X", node[i]);
    }
    return text;
}

}  // namespace orvell
