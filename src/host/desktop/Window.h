// The game in a window: the mouse is a finger, Esc is the back key, and minimising is the background.
#pragma once

#include <memory>

#include "host/desktop/Options.h"

namespace orvell {

class View;
struct SurfaceFormat;

/// The game's window, fitted to the display unless the options give a size. Null, with a log line, when there
/// is no display.
std::unique_ptr<View> openWindow(const Options& options, const SurfaceFormat& format);

/// Logged under --verbose. The benchmarks time the launch by it.
constexpr const char* kFirstFrameNote = "the first frame is in the window";

/// Plays until the window is closed, the game quits, or SIGINT or SIGTERM arrives. Gives the exit code.
int playInWindow(const Options& options);

}  // namespace orvell
