/*
 * Turns written music into notes placed in beats. A LineReader takes the text word by word and
 * carries the beat count and the current strength along, also through phrases, which it reads by
 * calling itself. Pitches are semitone numbers until pitchToHertz converts them.
 */
#include "baker/sound/Notation.h"

#include <charconv>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

#include "baker/core/Errors.h"
#include "baker/sources/Words.h"

namespace orvell::baker {
namespace {

constexpr int kOctave = 12;
constexpr double kConcertPitch = 69;
constexpr double kConcertHertz = 440;

const std::map<std::string_view, float> kStrengths = {
    {"pp", 0.35f}, {"p", 0.5f}, {"mp", 0.7f}, {"mf", 0.85f}, {"f", 1.f}};

float readPitch(std::string_view name) {
    // A letter's place is its distance from C in semitones, with blanks for the black keys, so F
    // is 5 and A is 9.
    constexpr std::string_view kLetters = "C D EF G A B";
    const std::string_view accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    if (name.size() < 2 || kLetters.find(name.front()) == kLetters.npos || name.back() < '0' ||
        name.back() > '8' || (accidental != "" && accidental != "#" && accidental != "b")) {
        refuse(name, "is no note");
    }
    const int semitone =
        static_cast<int>(kLetters.find(name.front())) + (accidental == "#") - (accidental == "b");
    // F#5 gives (5 + 1) * 12 + 6 = 78, and Cb4 gives 59, the same as B3.
    return static_cast<float>((name.back() - '0' + 1) * kOctave + semitone);
}

double readLength(std::string_view digits) {
    double beats = 0;
    const char* end = digits.data() + digits.size();
    // All the text must be used up, so "2x" is refused. Empty or overflowing text leaves `beats`
    // at 0 and fails the last test.
    if (std::from_chars(digits.data(), end, beats).ptr != end || !std::isfinite(beats) || beats <= 0) {
        refuse(digits, "is no length");
    }
    return beats;
}

class LineReader {
public:
    explicit LineReader(const Json::Value& phrases) : m_phrases(phrases) {}

    void read(const std::string& text) {
        for (const std::string& word : wordsOf(text)) {
            if (word == "|") {
                checkBarLine();
            } else if (word.starts_with('@')) {
                readPhrase(word.substr(1));
            } else if (kStrengths.contains(word)) {
                // The strength holds until the next mark, even beyond the end of the phrase that
                // set it.
                m_strength = kStrengths.at(word);
            } else {
                readStep(word);
            }
        }
    }

    const Line& line() const { return m_line; }

private:
    void checkBarLine() const {
        constexpr double kRounding = 0.01;
        // The remainder is taken from the nearest bar line, so both 7.999 and 8.001 pass. Lengths
        // such as thirds of a beat rarely add up exactly.
        if (std::abs(std::remainder(m_line.beats, kBeatsPerBar)) < kRounding) return;
        refuse("|", "falls inside bar " + std::to_string(static_cast<int>(m_line.beats) / kBeatsPerBar + 1));
    }

    void readPhrase(const std::string& name) {
        if (!m_phrases.isMember(name)) refuse(name, "is no phrase");
        // Holds the phrases now being read. Without it a phrase that names itself would recurse
        // without end; erasing the name afterwards lets a phrase be used again later.
        if (!m_openPhrases.insert(name).second) refuse(name, "contains itself");
        read(m_phrases[name].asString());
        m_openPhrases.erase(name);
    }

    /// A note, a chord or a rest, with or without a length.
    void readStep(std::string_view word) {
        const std::size_t colon = word.find(':');
        const std::string_view chord = word.substr(0, colon);
        const double length = colon == word.npos ? 1 : readLength(word.substr(colon + 1));
        if (chord != "-") {
            for (const auto name : std::views::split(chord, '+')) {
                addNote({name.begin(), name.end()}, length);
            }
        }
        // Moves on once, after the whole chord, so that its notes share a start. D4+A4:2 adds two
        // notes and two beats; a rest adds only its beats.
        m_line.beats += length;
    }

    void addNote(std::string_view name, double length) {
        const std::size_t arrow = name.find('>');
        const float pitch = readPitch(name.substr(0, arrow));
        // The slide is relative to the first pitch: D4>A4 gives 69 - 62 = 7.
        const float slide = arrow == name.npos ? 0 : readPitch(name.substr(arrow + 1)) - pitch;
        m_line.notes.push_back({m_line.beats, length, pitch, slide, m_strength});
    }

    // Only a reference, so the phrases must outlive the reader.
    const Json::Value& m_phrases;
    std::set<std::string> m_openPhrases;
    Line m_line;
    float m_strength = 1;
};

}  // namespace

Line readLine(const std::string& text, const Json::Value& phrases) {
    LineReader reader(phrases);
    reader.read(text);
    return reader.line();
}

double pitchToHertz(double pitch) {
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
    return kConcertHertz * std::exp2((pitch - kConcertPitch) / kOctave);
}

}  // namespace orvell::baker
