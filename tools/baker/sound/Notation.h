// Reads written notes, such as "D5 F#5:.5 - D4+A4:2 | @refrain" (docs/sound.md).
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace orvell::baker {

struct Note {
    double start = 0;   ///< in beats
    double length = 1;  ///< in beats
    float pitch = 0;    ///< in semitones, with A4 at 69
    float slide = 0;    ///< semitones by which it has moved at its end
    float strength = 1;
};

/// What one player plays.
struct Line {
    std::vector<Note> notes;
    double beats = 0;
};

inline constexpr int kBeatsPerBar = 4;

/// `phrases` maps the names used with "@" to more notes. Throws at a word that it cannot read, and at a
/// bar line that does not fall at the end of a bar.
Line readLine(const std::string& text, const Json::Value& phrases = {});

double pitchToHertz(double pitch);

}  // namespace orvell::baker
