// The synthesiser's one kind of voice: a body that rings in a few modes, and a band of noise for the
// mallet or the breath.
#pragma once

#include <vector>

#include "baker/sound/Notation.h"
#include "baker/sources/Recipe.h"

namespace orvell::baker {

class Instrument {
public:
    /// The settings are listed in docs/sound.md. Throws when one is unsound.
    explicit Instrument(const Recipe& recipe);

    /// One note in mono, from silence to silence. `seed` picks its noise.
    std::vector<float> play(const Note& note, double secondsPerBeat, int seed) const;

private:
    struct Mode {
        double ratio;    ///< of its frequency to the note's
        double gain;     ///< at the start
        double seconds;  ///< in which it falls by 60 dB
    };

    static std::vector<Mode> readModes(const Json::Value& rows);
    static void addTone(std::vector<float>& samples, const std::vector<double>& hertz, const Mode& mode);
    static void addNoise(std::vector<float>& samples, const std::vector<double>& hertz, const Mode& band,
                         int seed);

    double soundingSeconds(double heldSeconds) const;
    std::vector<double> pitchCurve(const Note& note, double heldSeconds) const;
    void applyEnvelope(std::vector<float>& samples, float strength) const;

    std::vector<Mode> m_modes;
    std::vector<Mode> m_noiseBands;
    double m_attack;
    double m_release;     ///< 0 for an instrument that rings on, however short the note
    glm::vec2 m_bend;     ///< semitones off at the start, and seconds to settle
    glm::vec2 m_vibrato;  ///< semitones, and hertz
};

}  // namespace orvell::baker
