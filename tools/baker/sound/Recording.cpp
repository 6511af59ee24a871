/*
 * Mixes, levels, trims, loops and encodes stereo sound. The steps share no state but the
 * recording, which they change in place, so their order is up to the caller and affects the
 * result. The threshold in trimTail is absolute and therefore depends on the level the sound has
 * by then. encodeWav applies no limit of its own, so samples must lie between -1 and 1 when they
 * reach it.
 */
#include "baker/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <numbers>
#include <stdexcept>

namespace orvell::baker {
namespace {

constexpr float kRumbleHertz = 30;
constexpr double kLoudnessSeconds = 0.1;
constexpr float kCeilingDecibels = -1;
constexpr float kDiedAwayDecibels = -56;
constexpr double kFadeSeconds = 0.05;

float peakOf(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

// Slides a window of 4410 frames over the sound, adding the power of the frame that enters and
// taking away that of the one that leaves. A sound shorter than the window is still divided by its
// full length, as if silence followed.
float loudestLevel(const Recording& sound) {
    const std::size_t window = framesIn(kLoudnessSeconds);
    const auto powerAt = [&](std::size_t frame) { return glm::dot(sound[frame], sound[frame]) / 2.0; };
    double energy = 0;
    double most = 0;
    for (std::size_t frame = 0; frame < sound.size(); ++frame) {
        energy += powerAt(frame) - (frame >= window ? powerAt(frame - window) : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

template <class Number>
void appendLittleEndian(std::string& bytes, Number number) {
    for (unsigned byte = 0; byte < sizeof number; ++byte) {
        // The lowest byte goes first, so a 32-bit 44100 (0xAC44) becomes 44 AC 00 00. The type of
        // `number` decides how many bytes are written.
        bytes += static_cast<char>(number >> 8 * byte);
    }
}

}  // namespace

std::size_t framesIn(double seconds) {
    // Rounds to the nearest frame, so that a product just under a whole number does not lose one.
    // `seconds` must not be negative.
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

float decibelsToGain(float decibels) {
    // Decibels of amplitude: -20 gives 0.1 and -60 gives 0.001.
    return std::pow(10.f, decibels / 20);
}

void mixInto(Recording& mix, const Recording& sound, std::size_t start) {
    // Never shortens the mix, and makes room before the loop writes by index.
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (const glm::vec2 frame : sound) {
        mix[start++] += frame;
    }
}

void removeRumble(Recording& sound) {
    constexpr float kFollowing = 2 * std::numbers::pi_v<float> * kRumbleHertz / kSampleRate;
    glm::vec2 rumble(0);
    for (glm::vec2& frame : sound) {
        // The running value follows only slow changes, by about 0.4% of the difference per frame.
        // Taking it away leaves the faster ones.
        rumble += (frame - rumble) * kFollowing;
        frame -= rumble;
    }
}

void setLoudness(Recording& sound, float decibels) {
    const float level = loudestLevel(sound);
    // Written this way round so that a level that is not a number is refused too, as is such a
    // peak below.
    if (!(level > 0)) throw std::invalid_argument("is silent");
    const float gain = decibelsToGain(decibels) / level;
    const float ceiling = decibelsToGain(kCeilingDecibels);
    for (glm::vec2& frame : sound) {
        frame *= gain;
        // The ceiling of -1 dB is a gain of about 0.89. Frames up to the failing one have already
        // been scaled when this throws.
        if (!(peakOf(frame) <= ceiling)) throw std::invalid_argument("would clip: lower its \"loudness\"");
    }
}

void trimTail(Recording& sound) {
    const float threshold = decibelsToGain(kDiedAwayDecibels);
    const auto lastHeard = std::find_if(sound.rbegin(), sound.rend(),
                                        [&](glm::vec2 frame) { return peakOf(frame) > threshold; });
    const std::size_t fade = framesIn(kFadeSeconds);
    // Counts the frames up to and including the last one heard, then leaves 2205 for the fade, so
    // the heard part keeps its level. A sound that ends sooner is filled up with silence, and one
    // never heard keeps only the fade.
    sound.resize(static_cast<std::size_t>(sound.rend() - lastHeard) + fade);
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        sound[sound.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
}

void foldIntoLoop(Recording& sound, std::size_t frames) {
    for (std::size_t frame = frames; frame < sound.size(); ++frame) {
        // A long tail wraps as often as it needs to: with 100 frames, frame 250 is added to frame
        // 50. `frames` must not be 0.
        sound[frame % frames] += sound[frame];
    }
    sound.resize(frames);
}

std::string encodeWav(const Recording& sound) {
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kChannels = 2;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kFrameBytes = kChannels * kBits / 8;
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint32_t kRestOfHeaderBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(sound.size() * kFrameBytes);

    std::string bytes = "RIFF";
    // This size leaves out the first 8 bytes of the file. The 36 are 4 for "WAVE", 24 for the
    // format chunk and 8 for the head of the data chunk.
    appendLittleEndian(bytes, kRestOfHeaderBytes + dataBytes);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, kFormatBytes);
    appendLittleEndian(bytes, kPcm);
    appendLittleEndian(bytes, kChannels);
    appendLittleEndian(bytes, std::uint32_t{kSampleRate});
    appendLittleEndian(bytes, std::uint32_t{kSampleRate * kFrameBytes});
    appendLittleEndian(bytes, kFrameBytes);
    appendLittleEndian(bytes, kBits);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes);
    for (const glm::vec2 frame : sound) {
        for (const float sample : {frame.x, frame.y}) {
            // The cast keeps a negative sample's two's complement bits: -1 becomes -32767, stored
            // as 0x8001.
            appendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)));
        }
    }
    return bytes;
}

}  // namespace orvell::baker
