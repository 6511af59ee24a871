#include "support/Process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace orvell::test {
namespace {

constexpr int kCouldNotRun = 127;
constexpr int kSignalBase = 128;

void appendPointers(std::vector<char*>& pointers, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    // env(1) applies the extra variables, so that nothing needs allocating after the fork.
    char launcher[] = "env";
    std::vector<char*> arguments{launcher};
    appendPointers(arguments, environment);
    appendPointers(arguments, command);
    arguments.push_back(nullptr);
    const std::string logPath = m_scratch.pathOf("stderr");

    // A socket rather than pipes, so that writing to a dead child is an error and not a signal.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (m_pid = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(open(logPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
        execvp(launcher, arguments.data());
        _exit(kCouldNotRun);
    }
    close(ends[1]);
    m_socket = ends[0];
}

Process::~Process() {
    signal(SIGKILL);
    wait();
    close(m_socket);
}

void Process::writeLine(const std::string& line) {
    const std::string bytes = line + '\n';
    send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::readLine() {
    std::size_t end = 0;
    while ((end = m_unread.find('\n')) == std::string::npos) {
        char chunk[16384];
        const ssize_t count = read(m_socket, chunk, sizeof chunk);
        if (count <= 0) return std::nullopt;
        m_unread.append(chunk, count);
    }
    std::string line = m_unread.substr(0, end);
    m_unread.erase(0, end + 1);
    return line;
}

void Process::signal(int number) {
    if (!m_status) kill(m_pid, number);
}

int Process::wait() {
    if (!m_status) {
        shutdown(m_socket, SHUT_WR);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
    }
    return *m_status;
}

int bindLoopback(int type, int port) {
    const int descriptor = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return descriptor;
    close(descriptor);
    return -1;
}

int freeUdpPort() {
    // Below the range that the system hands out by itself. The TCP port of the same number stays bound until
    // this process ends, which tells tests running beside it that the number is taken.
    constexpr int kFirstPort = 20000;
    constexpr int kLastPort = 30000;
    for (int port = kFirstPort; port < kLastPort; ++port) {
        if (bindLoopback(SOCK_STREAM, port) < 0) continue;
        const int probe = bindLoopback(SOCK_DGRAM, port);
        if (probe < 0) continue;
        close(probe);
        return port;
    }
    throw std::runtime_error("no free port");
}

}  // namespace orvell::test
