// Stereo sound in memory: mixing it, measuring it, finishing its ends and writing it as a WAV file.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace orvell::baker {

inline constexpr int kSampleRate = 44100;

/// A sound's length is the time in which it falls this far.
inline constexpr float kDecayDecibels = -60;

/// Left and right, with full scale at 1.
using Recording = std::vector<glm::vec2>;

std::size_t framesIn(double seconds);
float decibelsToGain(float decibels);

/// Adds `sound` from frame `start` on, and makes `mix` longer if need be.
void mixInto(Recording& mix, const Recording& sound, std::size_t start = 0);
/// Filters out what is too low to hear, and with it any offset from zero.
void removeRumble(Recording& sound);

/// Scales the sound until its loudest tenth of a second has this RMS level. Throws when the sound is
/// silent, or would come close to clipping.
void setLoudness(Recording& sound, float decibels);

/// Cuts the sound where it has died away, with a fade to nothing.
void trimTail(Recording& sound);
/// Makes a loop without a seam: whatever rings on past `frames` is heard over the beginning.
void foldIntoLoop(Recording& sound, std::size_t frames);

/// 16-bit PCM.
std::string encodeWav(const Recording& sound);

}  // namespace orvell::baker
