// Time-based UUIDs (RFC 4122, version 1) whose node comes from the clock, not from the device.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace orvell {

using WallTime = std::chrono::system_clock::time_point;

/// 36 characters in upper case, such as "04C29680-833B-11EE-AF2E-2F6F03048758".
std::string M_Create_UUID(WallTime now = std::chrono::system_clock::now());

/// The seed of _rand. It has nothing to do with the game's generator.
extern std::uint64_t g_nSeed;
/// From 0 to 32767.
int _rand();
/// Seeds with the time in whole seconds and draws seven values, each low byte first.
std::array<std::uint8_t, 14> get_random(WallTime now = std::chrono::system_clock::now());
/// In units of 100 ns since 15 October 1582, to the microsecond.
std::uint64_t get_system_time(WallTime now = std::chrono::system_clock::now());

}  // namespace orvell
