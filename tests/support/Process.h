// A child process for tests: lines in, lines out, and its standard error kept in a file.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace orvell::test {

class Process {
public:
    /// The program is looked up in PATH. `environment` holds NAME=value entries on top of this process's.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& environment = {});
    /// Kills a process that is still running.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void writeLine(const std::string& line);
    /// Nothing once the process has closed its output.
    std::optional<std::string> readLine();

    pid_t id() const { return m_pid; }
    void signal(int number);
    /// Closes the input and waits: the exit code, or 128 plus the signal that ended it.
    int wait();
    bool hasEnded() const { return m_status.has_value(); }
    /// What it has written to standard error so far.
    std::string log() const { return m_scratch.read("stderr"); }

private:
    TempDir m_scratch;
    pid_t m_pid = -1;
    int m_socket = -1;
    std::string m_unread;
    std::optional<int> m_status;
};

/// A socket of that type (such as SOCK_DGRAM) bound to the port on the loopback address, or -1.
int bindLoopback(int type, int port);
/// A UDP port on the loopback address that nothing uses and no other running test has been given.
int freeUdpPort();

}  // namespace orvell::test
