// Plays the real game in an orvell-drive process (docs/driver.md).
#pragma once

#include <json/writer.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "support/Process.h"

namespace orvell::test {

/// A command that fails, or a game that dies, ends the test with an exception that says why.
class Driver {
public:
    /// Launches on a fresh data folder: in English, in the US and in a room of its own, unless `options` say
    /// otherwise.
    explicit Driver(const std::vector<std::string>& options = {});
    /// The same on a folder that the test has prepared. It must outlive the driver.
    Driver(const TempDir& data, const std::vector<std::string>& options = {});
    /// Quits, and fails the test if a resource was missing or the exit was not clean (as after a sanitizer's
    /// report).
    ~Driver();

    const TempDir& data() const { return m_data; }
    pid_t processId() const { return m_process->id(); }
    std::string log() const { return m_process->log(); }

    /// The reply, whether it is "ok" or not.
    Json::Value tryCommand(const std::string& line);
    Json::Value command(const std::string& line);

    void step(int count = 1);
    void wait(double seconds);
    void tap(Vec2 point);
    /// Presses, moves in `steps` even parts and releases.
    void drag(Vec2 from, Vec2 to, int steps = 6);
    void back() { command("back"); }
    Json::Value state() { return command("state"); }

    /// Advances a tenth of a second at a time until `done` holds for the state, and gives that state.
    Json::Value waitUntil(const std::function<bool(const Json::Value& state)>& done, double seconds = 30);
    /// The same for something that takes real time, such as a reply from a server.
    Json::Value waitInRealTime(const std::function<bool(const Json::Value& state)>& done);
    /// Waits until the screen has been entered and takes input.
    Json::Value waitForScreen(const std::string& screen);
    /// The arguments of each call of `method` since the calls were last asked for.
    std::vector<Json::Value> callsTo(const std::string& method);

    /// The process is gone, as it is after the command in which the game quits by itself.
    bool hasEnded() const { return m_process->hasEnded(); }
    /// Quits as closing the window does, and checks that the exit is clean.
    void quit();
    /// Ends the process with SIGKILL.
    void kill();
    /// The same, `delay` after sending all of `lines`. Gives the replies that came in time.
    std::vector<std::string> killDuring(const std::vector<std::string>& lines,
                                        std::chrono::microseconds delay);
    /// Quits if still running, then launches again on the same folder with the same options.
    void relaunch();

private:
    void launch();

    std::unique_ptr<TempDir> m_ownData;
    const TempDir& m_data;
    std::vector<std::string> m_options;
    std::unique_ptr<Process> m_process;
};

}  // namespace orvell::test
