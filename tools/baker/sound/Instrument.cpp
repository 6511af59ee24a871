/*
 * Synthesises single notes as mono samples. The constructor reads and checks the settings once,
 * and play() only reads them, so notes do not affect one another. For each note a pitch curve is
 * worked out first, and its length fixes the number of samples; decaying sines and filtered noise
 * are then added into that one buffer. The envelope must come last, because it scales the finished
 * sum and brings both ends to zero.
 */
#include "baker/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "baker/core/Noise.h"
#include "baker/sound/Recording.h"

namespace orvell::baker {
namespace {

// The phase gained per frame for each hertz: a tone of 440 Hz moves on by about 0.063 radians a
// frame.
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
/// Modes fade out towards this frequency, which keeps high notes soft and free of aliasing.
constexpr double kHighestHertz = 9000;
/// Even an instrument that rings on is faded at the very end, so that it never stops with a step.
constexpr double kShortestFade = 0.005;
constexpr double kVibratoOnsetSeconds = 0.5;
// A gain of -100 dB, at which addTone and addNoise stop early.
constexpr double kInaudible = 1e-5;

double decayPerFrame(double seconds) {
    return std::pow(decibelsToGain(kDecayDecibels), 1 / (seconds * kSampleRate));
}

// A tone at 4500 Hz keeps 0.75 of its gain, and one at 9000 Hz or above is silent; without the
// limit at 0 it would return inverted.
double softening(double hertz) {
    const double height = hertz / kHighestHertz;
    return std::max(0.0, 1 - height * height);
}

/// Rises smoothly from 0 to 1 as `progress` does, and stays there.
double ease(double progress) {
    // Only the upper end is limited, so `progress` must not be negative: -1 would give 5.
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

double secondsAt(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

/// A resonant filter whose frequency may move from one sample to the next.
class BandPass {
public:
    double filter(double sample, double hertz) {
        constexpr double kDamping = 0.6;
        // The tangent puts the centre of the band on `hertz` despite the sampling. The limit keeps
        // its argument well below a quarter turn, where the tangent would run off to infinity.
        const double step = std::tan(std::min(hertz, kHighestHertz) * kRadiansPerHertz / 2);
        const double band = (m_band + step * (sample - m_low)) / (1 + step * (step + kDamping));
        // Both states are carried to the next sample, so filter() must see every sample in order,
        // and each stream needs a BandPass of its own.
        m_band = 2 * band - m_band;
        m_low += 2 * step * band;
        // Multiplying by the damping gives a gain of 1 at the centre of the band.
        return band * kDamping;
    }

private:
    double m_band = 0;
    double m_low = 0;
};

}  // namespace

Instrument::Instrument(const Recipe& recipe)
    : m_attack(recipe.number("attack")),
      m_release(recipe.number("release", 0)),
      m_bend(recipe.pair("bend", {0, 1})),
      m_vibrato(recipe.pair("vibrato", {0, 0})) {
    if (recipe.has("modes")) m_modes = readModes(recipe.list("modes"));
    if (recipe.has("noise")) m_noiseBands = readModes(recipe.list("noise"));
    if (m_modes.empty() && m_noiseBands.empty()) throw std::invalid_argument("needs \"modes\" or \"noise\"");
    // The attack and the bend's seconds are divisors later on, so they may not be 0. A release of
    // 0 is allowed, as it selects ringing on.
    if (m_attack <= 0 || m_release < 0 || m_bend.y <= 0) throw std::invalid_argument("times must be above 0");
}

std::vector<Instrument::Mode> Instrument::readModes(const Json::Value& rows) {
    std::vector<Mode> modes;
    for (const Json::Value& row : rows) {
        // decayPerFrame divides by the seconds, and addNoise divides by a frequency scaled by the
        // ratio. The gain may be negative, which turns the wave over.
        if (row.size() != 3 || row[0].asDouble() <= 0 || row[2].asDouble() <= 0) {
            throw std::invalid_argument("a mode is [ratio, gain, seconds], with ratio and seconds above 0");
        }
        modes.push_back({row[0].asDouble(), row[1].asDouble(), row[2].asDouble()});
    }
    return modes;
}

std::vector<float> Instrument::play(const Note& note, double secondsPerBeat, int seed) const {
    const std::vector<double> hertz = pitchCurve(note, note.length * secondsPerBeat);
    std::vector<float> samples(hertz.size());
    for (const Mode& mode : m_modes) {
        addTone(samples, hertz, mode);
    }
    for (const Mode& band : m_noiseBands) {
        // Every band gets the same seed, so a note's bands filter their noise from equal starting
        // points.
        addNoise(samples, hertz, band, seed);
    }
    applyEnvelope(samples, note.strength);
    return samples;
}

double Instrument::soundingSeconds(double heldSeconds) const {
    // With a release of 0.2, a note held for 0.5 seconds sounds for 0.7. Without one, modes of 1.2
    // and 0.4 seconds sound for 1.2, however long the note is held.
    if (m_release > 0) return heldSeconds + m_release;
    double longest = 0;
    for (const Mode& mode : m_modes) {
        longest = std::max(longest, mode.seconds);
    }
    for (const Mode& band : m_noiseBands) {
        longest = std::max(longest, band.seconds);
    }
    return longest;
}

std::vector<double> Instrument::pitchCurve(const Note& note, double heldSeconds) const {
    std::vector<double> hertz(framesIn(soundingSeconds(heldSeconds)), pitchToHertz(note.pitch));
    // A steady pitch needs no work per frame, as the curve is already filled with it.
    if (note.slide == 0 && m_bend.x == 0 && m_vibrato.x == 0) return hertz;
    for (std::size_t frame = 0; frame < hertz.size(); ++frame) {
        const double time = secondsAt(frame);
        // Reaches the full slide when the held time ends, and stays there through the release.
        const double slide = note.slide * ease(time / heldSeconds);
        const double bend = m_bend.x * (1 - ease(time / m_bend.y));
        // The vibrato deepens over the first half second, so short notes stay almost plain.
        const double vibrato = m_vibrato.x * ease(time / kVibratoOnsetSeconds) *
                               std::sin(2 * std::numbers::pi * m_vibrato.y * time);
        hertz[frame] = pitchToHertz(note.pitch + slide + bend + vibrato);
    }
    return hertz;
}

void Instrument::addTone(std::vector<float>& samples, const std::vector<double>& hertz, const Mode& mode) {
    const double decay = decayPerFrame(mode.seconds);
    double gain = mode.gain;
    double phase = 0;
    for (std::size_t frame = 0; frame < samples.size() && std::abs(gain) > kInaudible; ++frame) {
        const double frequency = hertz[frame] * mode.ratio;
        samples[frame] += static_cast<float>(gain * softening(frequency) * std::sin(phase));
        // The phase is summed frame by frame rather than computed from the time, so that a moving
        // pitch bends the wave without a jump.
        phase += frequency * kRadiansPerHertz;
        gain *= decay;
    }
}

void Instrument::addNoise(std::vector<float>& samples, const std::vector<double>& hertz, const Mode& band,
                          int seed) {
    const double decay = decayPerFrame(band.seconds);
    double gain = band.gain;
    Dice dice(seed);
    BandPass first;
    BandPass second;
    for (std::size_t frame = 0; frame < samples.size() && std::abs(gain) > kInaudible; ++frame) {
        const double frequency = hertz[frame] * band.ratio;
        // Two filters in a row cut off more steeply on both sides of the band than one would.
        const double filtered = second.filter(first.filter(dice.between(-1, 1), frequency), frequency);
        // A lower band is narrower; this makes it as loud as a high one.
        samples[frame] += static_cast<float>(gain * filtered * std::sqrt(kSampleRate / frequency));
        gain *= decay;
    }
}

void Instrument::applyEnvelope(std::vector<float>& samples, float strength) const {
    const double fade = std::max(m_release, kShortestFade);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        // Counts down to 0 at the last frame, so the note ends on exact silence. With a fade of
        // 0.2 seconds, the gain is half at 0.1 seconds before the end.
        const double remaining = secondsAt(samples.size() - 1 - frame);
        samples[frame] *=
            static_cast<float>(strength * ease(secondsAt(frame) / m_attack) * ease(remaining / fade));
    }
}

}  // namespace orvell::baker
