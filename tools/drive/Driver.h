// Carries out the driver's commands on an off-screen game (docs/driver.md).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "bot/Bot.h"
#include "drive/Arguments.h"
#include "engine/input/Events.h"
#include "engine/platform/FrameClock.h"
#include "host/desktop/DesktopHost.h"

namespace orvell::drive {

class Driver {
public:
    /// False, after a log line, when the game cannot be launched.
    bool launch(const Options& options);

    /// Runs one line and gives the reply.
    Json::Value execute(const std::string& line);
    /// One step; in real time, not before it is due.
    void step();
    /// The game has quit, or was told to.
    bool hasEnded() const;

private:
    void stepTimes(long long count);
    void sendTouch(TouchPhase phase, Arguments& arguments);
    void requireForeground() const;
    void recordCall(const StaticCall& call);

    void commandStep(Arguments& arguments);
    void commandWait(Arguments& arguments);
    void commandDown(Arguments& arguments) { sendTouch(TouchPhase::Began, arguments); }
    void commandMove(Arguments& arguments) { sendTouch(TouchPhase::Moved, arguments); }
    void commandUp(Arguments& arguments) { sendTouch(TouchPhase::Ended, arguments); }
    void commandTap(Arguments& arguments);
    void commandBack(Arguments& arguments);
    void commandBackground(Arguments& arguments);
    void commandForeground(Arguments& arguments);
    void commandSeed(Arguments& arguments);
    void commandStart(Arguments& arguments);
    void commandAutoplay(Arguments& arguments);
    void commandEvent(Arguments& arguments);
    void commandCalls(Arguments& arguments);
    void commandShot(Arguments& arguments);
    void commandState(Arguments& arguments);
    void commandQuit(Arguments& arguments);

    /// Before the host, which still makes calls while it shuts down.
    std::deque<StaticCall> m_calls;
    std::unique_ptr<DesktopHost> m_host;
    bot::Bot m_bot;
    bool m_realtime = false;
    FrameClock m_clock;
    int m_stepsDue = 0;
    /// The reply to the command that is running.
    Json::Value m_reply;
};

}  // namespace orvell::drive
