/*
 * Turns a score into one recording. Each voice's text becomes a line of notes, each note is played
 * by the voice's instrument, and the results are mixed into a shared sound. The written length is
 * tracked apart from the sound, because notes and reverb ring on past it. Reverb, rumble removal,
 * looping and loudness then work on the whole mix, in that order.
 */
#include "baker/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "baker/core/Noise.h"
#include "baker/sound/Reverb.h"

namespace orvell::baker {
namespace {

constexpr double kSecondsPerMinute = 60;
// x is the amount and y the seconds passed to addReverb when a score sets no "reverb".
constexpr glm::vec2 kSmallRoom{0.2f, 0.6f};
/// With a "looseness" of 1, a note comes up to this much late and this much weaker.
constexpr float kLatestSeconds = 0.015f;
constexpr float kMostWeakening = 0.25f;

/// The gains of left and right for a place from -1 to 1, equally loud everywhere.
glm::vec2 panned(float place) {
    const float right = (std::clamp(place, -1.f, 1.f) + 1) / 2;
    // Square roots keep the sum of the squared gains at 1: place 0 gives about 0.707 on both
    // sides, place 1 gives 0 and 1.
    return {std::sqrt(1 - right), std::sqrt(right)};
}

Recording playLine(const Line& line, const Recipe& voice, const Instrument& instrument, double secondsPerBeat,
                   int seed) {
    // The settings are read ahead of the loop, so they count as read even when the line has no
    // notes.
    const glm::vec2 gains = panned(voice.number("pan", 0)) * decibelsToGain(voice.number("gain", 0));
    const float looseness = std::clamp(voice.number("looseness", 0), 0.f, 1.f);
    const float transposition = voice.number("transpose", 0);
    Dice dice(seed);
    Recording track;
    for (Note note : line.notes) {
        note.pitch += transposition;
        // The dice are rolled even at looseness 0, so changing the looseness scales the same draws
        // instead of shifting them.
        note.strength *= 1 - looseness * dice.between(0, kMostWeakening);
        const double start = note.start * secondsPerBeat + looseness * dice.between(0, kLatestSeconds);
        Recording sound;
        for (const float sample : instrument.play(note, secondsPerBeat, ++seed)) {
            sound.push_back(sample * gains);
        }
        mixInto(track, sound, framesIn(start));
    }
    return track;
}

struct Performance {
    Recording sound;
    double seconds = 0;  ///< as written, without what rings on
};

Performance playVoices(const Recipe& score, const Instruments& instruments) {
    constexpr int kSeedsPerVoice = 10000;
    // perform has already refused a tempo of 0 or less. A tempo of 120 gives 0.5 seconds per beat.
    const double secondsPerBeat = kSecondsPerMinute / score.number("tempo");
    const Json::Value& phrases = score.optional("phrases");
    Performance performance;
    int seed = 0;
    const auto playVoice = [&](const Recipe& voice) {
        const std::string name = voice.text("instrument");
        within(name, [&] {
            if (!instruments.contains(name)) throw std::invalid_argument("there is no such instrument");
            const Line line = readLine(voice.text("notes"), phrases);
            mixInto(performance.sound, playLine(line, voice, instruments.at(name), secondsPerBeat, seed));
            performance.seconds = std::max(performance.seconds, line.beats * secondsPerBeat);
        });
    };
    for (const Json::Value& settings : score.list("voices")) {
        Recipe::follow(settings, playVoice);
        // Notes count up from their voice's seed, so voices share none while each has fewer than
        // 10000 notes.
        seed += kSeedsPerVoice;
    }
    return performance;
}

}  // namespace

Recording perform(const Recipe& score, const Instruments& instruments) {
    const glm::vec2 reverb = score.pair("reverb", kSmallRoom);
    if (score.number("tempo") <= 0 || reverb.y <= 0) {
        throw std::invalid_argument("the tempo and the seconds of the reverb must be above 0");
    }
    auto [sound, seconds] = playVoices(score, instruments);
    if (framesIn(seconds) == 0) throw std::invalid_argument("has no notes");
    addReverb(sound, reverb.x, reverb.y);
    removeRumble(sound);

    const bool loops = score.flag("loop");
    if (loops) foldIntoLoop(sound, framesIn(seconds));
    setLoudness(sound, score.number("loudness"));
    if (!loops) trimTail(sound);
    // A structured binding is not moved implicitly on return, so without std::move the recording
    // would be copied.
    return std::move(sound);
}

}  // namespace orvell::baker
