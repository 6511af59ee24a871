/*
 * Drives one copy of the game as a child process: a line goes in, and a JSON reply comes back
 * before the next is sent. Taps, drags, waits and queries all pass through command(), which turns
 * a refusal into an exception. The game's time moves only by such commands, apart from the
 * real-time wait, which sleeps between steps. The data directory and the options outlive the
 * process, so a copy can be killed or quit and then launched again on the same save.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"

namespace orvell::test {
namespace {

using namespace std::chrono_literals;

constexpr double kPollSeconds = 0.1;

std::vector<std::string> withDefaults(std::vector<std::string> options) {
    const auto addDefault = [&](const std::string& name, const std::string& value) {
        // An option that the caller has already given wins over the default.
        if (std::ranges::count(options, name) == 0) options.insert(options.end(), {name, value});
    };
    addDefault("--language", "en_US");
    addDefault("--country", "US");
    // A free port of its own keeps a copy from meeting others in a room unless the test names one.
    addDefault("--room", formatText("127.0.0.1:%d", freeUdpPort()));
    return options;
}

std::string at(const char* command, Vec2 point) {
    return formatText("%s %g %g", command, point.x, point.y);
}

}  // namespace

Driver::Driver(const std::vector<std::string>& options)
    : m_ownData(std::make_unique<TempDir>()), m_data(*m_ownData), m_options(withDefaults(options)) {
    launch();
}

Driver::Driver(const TempDir& data, const std::vector<std::string>& options)
    : m_data(data), m_options(withDefaults(options)) {
    launch();
}

Driver::~Driver() {
    // While an exception is unwinding the test, a check on the way out would only add noise to the
    // real failure.
    if (std::uncaught_exceptions() > 0) return;
    try {
        quit();
    } catch (const std::exception& error) {
        // An exception must not leave a destructor, as that would end the whole test program, so
        // it becomes a test failure.
        ADD_FAILURE() << error.what();
    }
}

void Driver::launch() {
    std::vector<std::string> line{ORVELL_BUILD_DIR "/orvell-drive", "--data-dir", m_data.path()};
    line.insert(line.end(), m_options.begin(), m_options.end());
    m_process = std::make_unique<Process>(line);
    // Waits for the first reply, so a copy that fails to start throws here and not at some later
    // command.
    state();
}

Json::Value Driver::tryCommand(const std::string& line) {
    m_process->writeLine(line);
    if (const auto reply = json::parseObject(m_process->readLine().value_or(""))) {
        // A reply that says "ended" is the last one. The exit code is checked at once, with the
        // log at hand if it isn't 0.
        if (json::getBool(*reply, "ended")) {
            EXPECT_EQ(m_process->wait(), 0) << log();
        }
        return *reply;
    }
    // Without a usable reply the process is waited for, so that its exit code and log can go into
    // the error.
    const int status = m_process->wait();
    throw std::runtime_error(formatText("no reply to \"%s\"; exit code %d\n", line.c_str(), status) + log());
}

Json::Value Driver::command(const std::string& line) {
    Json::Value reply = tryCommand(line);
    if (!json::getBool(reply, "ok")) throw std::runtime_error(line + ": " + json::getText(reply, "error"));
    return reply;
}

void Driver::step(int count) {
    command(formatText("step %d", count));
}

void Driver::wait(double seconds) {
    command(formatText("wait %g", seconds));
}

void Driver::tap(Vec2 point) {
    command(at("tap", point));
}

void Driver::drag(Vec2 from, Vec2 to, int steps) {
    command(at("down", from));
    for (int i = 1; i <= steps; ++i) {
        // The last move lands exactly on the end point, so the release adds no distance. A drag of
        // 60 units in 6 steps moves by 10 each time.
        command(at("move", from + (to - from) * (static_cast<float>(i) / steps)));
    }
    command(at("up", to));
}

Json::Value Driver::waitUntil(const std::function<bool(const Json::Value&)>& done, double seconds) {
    for (double waited = 0;; waited += kPollSeconds) {
        Json::Value now = state();
        if (done(now)) return now;
        // The time is looked at only after the condition, so even a limit of 0 gives it one
        // chance.
        if (waited >= seconds) {
            throw std::runtime_error("waited in vain at " + json::writeCompact(now) + log());
        }
        wait(kPollSeconds);
    }
}

// For things that happen outside the game's clock, such as downloads. The limit is 60 seconds of
// wall time, and the game is stepped after each short sleep so that it can take in what has
// arrived.
Json::Value Driver::waitInRealTime(const std::function<bool(const Json::Value&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (;;) {
        Json::Value now = state();
        if (done(now)) return now;
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain at " + json::writeCompact(now) + log());
        }
        std::this_thread::sleep_for(10ms);
        step();
    }
}

Json::Value Driver::waitForScreen(const std::string& screen) {
    // The new screen's name can be there while the fade is still running, so both are checked.
    return waitUntil(
        [&](const Json::Value& now) { return now["screen"] == screen && !now["fading"].asBool(); });
}

std::vector<Json::Value> Driver::callsTo(const std::string& method) {
    const Json::Value reply = command("calls");
    std::vector<Json::Value> arguments;
    for (const Json::Value& call : reply["calls"]) {
        if (call["method"] == method) arguments.push_back(call["args"]);
    }
    return arguments;
}

void Driver::quit() {
    // Makes quitting after a kill or an earlier quit harmless, which relaunch() and the destructor
    // rely on.
    if (m_process->hasEnded()) return;
    // This has to be asked before the quit command, after which nobody answers.
    EXPECT_EQ(json::writeCompact(state()["missing"]), "[]") << "resources were missing";
    command("quit");
}

void Driver::kill() {
    m_process->signal(SIGKILL);
    // Collects the dead process, so that a relaunch does not start while it still holds its files
    // or port.
    m_process->wait();
}

std::vector<std::string> Driver::killDuring(const std::vector<std::string>& lines,
                                            std::chrono::microseconds delay) {
    for (const std::string& line : lines) {
        // The replies are left unread on purpose: waiting for one would let its command finish,
        // and the kill could no longer land in the middle.
        m_process->writeLine(line);
    }
    std::this_thread::sleep_for(delay);
    kill();

    std::vector<std::string> replies;
    // What the process wrote before it died can still be read. With three lines sent and one reply
    // back, the other two were never answered.
    while (std::optional<std::string> reply = m_process->readLine()) {
        replies.push_back(std::move(*reply));
    }
    return replies;
}

void Driver::relaunch() {
    quit();
    launch();
}

}  // namespace orvell::test
