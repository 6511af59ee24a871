// The room that every sound is heard in.
#pragma once

#include "baker/sound/Recording.h"

namespace orvell::baker {

/// Adds echoes of about `amount` times the sound's level that fall by 60 dB in `seconds`, and makes the
/// recording that much longer.
void addReverb(Recording& sound, float amount, float seconds);

}  // namespace orvell::baker
