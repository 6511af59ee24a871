// orvell-drive: the real game off-screen, one command a line in and one line of JSON out.
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "drive/Driver.h"

namespace orvell::drive {
namespace {

volatile std::sig_atomic_t s_interrupted = 0;

/// Standard input, by lines, without having to block on it.
class LineReader {
public:
    /// A whole line, if one is there within the time.
    std::optional<std::string> take(int timeoutMs) {
        if (m_unread.find('\n') == std::string::npos && !m_closed) fill(timeoutMs);
        const std::size_t end = m_unread.find('\n');
        if (end == std::string::npos) return std::nullopt;
        std::string line = m_unread.substr(0, end);
        m_unread.erase(0, end + 1);
        return line;
    }

    bool isExhausted() const { return m_closed && m_unread.empty(); }

private:
    void fill(int timeoutMs) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, timeoutMs) <= 0) return;
        char chunk[4096];
        const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
        m_closed = count <= 0;
        if (!m_closed) m_unread.append(chunk, count);
        if (m_closed && !m_unread.empty()) m_unread += '\n';
    }

    std::string m_unread;
    bool m_closed = false;
};

void serve(Driver& driver, bool realtime) {
    // A signal may go to another thread and leave the wait uninterrupted, so it is never a long one.
    constexpr int kIdleWaitMs = 200;
    LineReader input;
    while (!driver.hasEnded() && !s_interrupted && !input.isExhausted()) {
        const std::optional<std::string> line = input.take(realtime ? 0 : kIdleWaitMs);
        if (!line) {
            if (realtime) driver.step();
        } else if (line->find_first_not_of(" \t\r") != std::string::npos) {
            std::cout << json::writeCompact(driver.execute(*line)) << std::endl;
        }
    }
}

}  // namespace
}  // namespace orvell::drive

int main(int argc, char** argv) {
    using namespace orvell;
    const auto parsed = parseOptions(argc, argv, Program::Driver);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options& options = std::get<Options>(parsed);

    for (const int number : {SIGINT, SIGTERM, SIGPIPE}) {
        std::signal(number, [](int) { drive::s_interrupted = 1; });
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    drive::Driver driver;
    if (!driver.launch(options)) return EXIT_FAILURE;
    drive::serve(driver, options.realtime);
    return EXIT_SUCCESS;
}
