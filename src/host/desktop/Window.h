// The game in a window: the mouse is a finger, Esc is the back key, and minimising is the background.
#pragma once

#include "host/desktop/Options.h"

namespace orvell {

/// Plays until the window is closed, the game quits, or SIGINT or SIGTERM arrives. Gives the exit code.
int playInWindow(const Options& options);

}  // namespace orvell
