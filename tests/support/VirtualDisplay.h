// An X display that nobody sees, for running the game in a real window.
#pragma once

#include <csignal>

#include "support/Process.h"

namespace orvell::test {

class VirtualDisplay {
public:
    /// `size` is as in "600x640".
    explicit VirtualDisplay(const std::string& size)
        : m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", size + "x24"}),
          m_name(":" + m_server.readLine().value()) {}

    ~VirtualDisplay() {
        m_server.signal(SIGTERM);
        m_server.wait();
    }

    const std::string& name() const { return m_name; }
    /// The entry for a child's environment.
    std::string variable() const { return "DISPLAY=" + m_name; }

private:
    Process m_server;
    std::string m_name;
};

}  // namespace orvell::test
