// Threads, and the billing record against a real socket on loopback.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>

#include "toolkit/net/BillLog.h"
#include "toolkit/thread/UMutex.h"
#include "toolkit/thread/UThread.h"

namespace orvell::test {
namespace {

using namespace std::string_literals;

// Exercises a thread wrapper under both kinds of ownership, then sends billing records to a
// listening socket and compares them byte for byte. The server listens from its construction, so
// the system holds a finished connection and its bytes until receive() accepts it, and a report
// need not meet a waiting receiver. The billing configuration is shared by all reports, so the
// test sets it before sending and resets it afterwards.
TEST(UThread, ClosingAnOwnedThreadStopsItsBodyAndWaits) {
    struct Worker : UThread {
        Worker() { m_running = true; }
        void _Run() override {
            while (m_running) {
                ThreadSleep(1);
            }
            const std::lock_guard guard(lock);
            finished = true;
        }
        UMutex lock;
        bool finished = false;
    } worker;

    EXPECT_EQ(worker.Close(), 0);
    // The worker is a local variable, so the thread must not delete it. The choice made here has
    // to hold for the running thread even though the flag is turned on again after the start,
    // because the later lines still use the object.
    worker.setAutoDelete(false);
    ASSERT_TRUE(worker.StartThread());
    worker.setAutoDelete(true);
    EXPECT_FALSE(worker.StartThread());
    EXPECT_EQ(worker.Close(), 0);
    // Read without the lock, relying on Close() to return only after the body has ended.
    EXPECT_TRUE(worker.finished);
}

TEST(UThread, ASelfOwnedThreadDeletesItsObject) {
    struct Worker : UThread {
        void _Run() override { ran = true; }
        ~Worker() override { deleted.set_value(ran); }
        bool ran = false;
        std::promise<bool> deleted;
    };
    auto* worker = new Worker;
    // Taken before the start, because the object may be gone as soon as the thread runs. The
    // future shares the promise's state and so outlives it.
    std::future<bool> deletedAfterRunning = worker->deleted.get_future();
    ASSERT_TRUE(worker->StartThread());
    EXPECT_TRUE(deletedAfterRunning.get());
}

class BillingServer {
public:
    BillingServer() {
        // The port stays 0, which lets the system pick a free one; getsockname() then reads it
        // back for the sender.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(m_socket, generic, size) == 0 && listen(m_socket, 8) == 0 &&
                    getsockname(m_socket, generic, &size) == 0);
        port = ntohs(address.sin_port);
    }
    ~BillingServer() { close(m_socket); }

    /// All that the next connection sends.
    std::string receive() const {
        pollfd waiting{m_socket, POLLIN, 0};
        if (poll(&waiting, 1, 60'000) != 1) return "no connection";
        const int connection = accept(m_socket, nullptr, nullptr);
        // The buffer is larger than a 40-byte record and MSG_WAITALL reads on until the peer
        // closes, so surplus bytes would show up in the comparison. A failed recv() gives -1,
        // which becomes an empty string.
        std::string bytes(100, '\0');
        bytes.resize(std::max<ssize_t>(0, recv(connection, bytes.data(), bytes.size(), MSG_WAITALL)));
        close(connection);
        return bytes;
    }

    std::uint16_t port = 0;

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(BillLog, EachReportSendsItsOwnRecordToItsOwnPort) {
    constexpr char kMask = 0x5A;
    const auto recordOf = [](std::string payload) {
        for (char& byte : payload) {
            byte ^= kMask;
        }
        // The eight header bytes stay unmasked and end in 0x20, the payload's length of 32.
        return "QV06\0\0\0\x20"s + payload;
    };
    const BillingServer live, trial;
    BillLog_Configure({"", kMask, live.port, trial.port});
    // This report must not arrive: receive() takes the oldest connection first, and the live
    // server is expected to hand over the next record.
    EXPECT_EQ(BillLog_Connect("never", "sent", "", 1, false), 0);

    BillLog_Configure({"127.0.0.1", kMask, live.port, trial.port});
    EXPECT_EQ(BillLog_Connect("01012345678", "OC", "RUBY3000", 1000, false), 0);
    EXPECT_EQ(BillLog_Connect("0123456789abcdef", "cascade", "a-very-long-code", -1, true), 0);
    BillLog_Configure({});

    // The fields take 12, 4, 12 and 4 bytes. Short texts are filled up with zeros and long ones
    // cut, so "cascade" becomes "casc"; the number is big-endian, 1000 being 0x03E8.
    EXPECT_EQ(live.receive(), recordOf("01012345678\0OC\0\0RUBY3000\0\0\0\0\0\0\x03\xE8"s));
    EXPECT_EQ(trial.receive(), recordOf("0123456789abcasca-very-long-\xFF\xFF\xFF\xFF"));
}

TEST(BillLog, SendingToAClosedPeerFailsWithoutASignal) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]);
    // Writing to a closed peer normally raises SIGPIPE, which would end the whole test program, so
    // getting past the next line is part of the check.
    EXPECT_EQ(_billsend(ends[0], "x", 0), 1);
    EXPECT_EQ(_billsend(ends[0], "x", 1), 0);
    close(ends[0]);
}

}  // namespace
}  // namespace orvell::test
