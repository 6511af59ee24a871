// Performs a score: lines of notes for several instruments, in a room. An effect is just a short score.
#pragma once

#include <map>
#include <string>

#include "baker/sound/Instrument.h"
#include "baker/sound/Recording.h"

namespace orvell::baker {

using Instruments = std::map<std::string, Instrument>;

/// The finished sound, at the loudness that the score asks for (docs/sound.md). Throws when the score is
/// unsound.
Recording perform(const Recipe& score, const Instruments& instruments);

}  // namespace orvell::baker
