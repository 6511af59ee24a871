// The real game, on a data folder of its own, for as long as one measurement lasts.
#pragma once

#include <memory>

#include "bot/Navigation.h"
#include "host/desktop/DesktopHost.h"
#include "support/VirtualDisplay.h"

namespace orvell::bench {

constexpr const char* kDisplaySize = "1920x1080";

enum class Surface {
    /// 720 by 1280.
    Offscreen,
    /// On a virtual display, as large as the desktop program makes it there.
    Window,
};

/// There is one at a time. Here and in the rest of the benchmarks, whatever would make a figure meaningless
/// throws std::runtime_error.
class Game {
public:
    /// Launches as a new player.
    explicit Game(Surface surface = Surface::Offscreen);

    void step() { m_host->step(); }
    bot::Stepper stepper() {
        return [this] { step(); };
    }

    /// Makes the game `stageCount` stages long and clears all but the last few, as a long-time player has.
    void playThrough(int stageCount);
    /// Opens the menu and closes whatever greets the player there.
    void openBareMenu();
    const std::string& dataFolder() const { return m_data.path(); }

private:
    void wait(int steps);

    test::TempDir m_data;
    std::optional<test::VirtualDisplay> m_display;
    std::unique_ptr<DesktopHost> m_host;
};

/// Draws a frame and waits until its last pixel is there, and in the window if there is one. Answers the
/// number of draw calls.
int drawFrame();

/// Throws `complaint` unless `condition` holds.
void require(bool condition, const std::string& complaint);

}  // namespace orvell::bench
