// The whole game in this process, off-screen and on a scratch data folder, with a hand to play it by.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Events.h"
#include "host/desktop/DesktopHost.h"
#include "support/TempDir.h"

namespace orvell::monkey {

/// There is one at a time. Once the game has quit, time and input do nothing until the next launch.
class Playground {
public:
    /// Closes the game if it runs, and launches it. The data folder and the room are the playground's own.
    /// Throws when the game cannot run.
    void launch(Options options = {});
    /// Closes the game, and makes the next launch the very first.
    void forgetPlayer();
    bool isRunning() const;
    DesktopHost& host() { return *m_host; }

    void step(int count = 1);
    void wait(float seconds);
    /// Every step since the playground was made.
    long long stepCount() const { return m_stepCount; }

    /// Each takes a step for each of its events.
    void touch(TouchPhase phase, Vec2 point, int finger = 0);
    void tap(Vec2 point);
    void pressBack();

    /// Set these before the launch.
    std::function<void(const StaticCall&)> onCall;
    std::function<void()> onStep;

private:
    std::unique_ptr<test::TempDir> m_data;
    std::unique_ptr<DesktopHost> m_host;
    long long m_stepCount = 0;
};

/// The middles of the buttons that show on the screen, or on its uppermost popup.
std::vector<Vec2> findButtons();
/// "agree", "consent", "logo", "menu", "more", "stage", "arcade", "computer" or "online".
const char* nameOfPlace();

}  // namespace orvell::monkey
