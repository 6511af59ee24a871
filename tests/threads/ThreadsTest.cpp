// Everything that crosses threads, kept busy and then shut down in mid-flight. Written for ThreadSanitizer.
#include <atomic>
#include <thread>

#include "../app/AppTest.h"
#include "app/bridge/Natives.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "support/HttpServer.h"

/// The test server's library is not built with the sanitizer, which therefore misses its synchronisation.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    // ThreadSanitizer's runtime looks this function up by name, hence the C linkage and the
    // default visibility.
    return "called_from_lib:libcpp-httplib.so";
}

namespace orvell::test {
namespace {

// Must stay at 10 or below, because the first test writes the sender as a single digit and reads
// it back from one character.
constexpr int kSenders = 4;
constexpr int kJobs = 24;

class ThreadsTest : public AppTest {
protected:
    ThreadsTest() { launch(); }

    /// Each thread is joined when the result goes.
    static std::vector<std::jthread> onOtherThreads(const std::function<void(std::stop_token, int)>& work) {
        std::vector<std::jthread> threads;
        for (int sender = 0; sender < kSenders; ++sender) {
            // Every thread gets its own copy of the work. A jthread passes its stop token ahead of
            // the sender's number, and its destructor requests a stop before joining, which is
            // what ends a loop that runs until told to stop.
            threads.emplace_back(work, sender);
        }
        return threads;
    }
};

// Only the order within one sender is checked, as the threads may interleave in any way. The
// listener has no lock, so it relies on messages being delivered on the thread that steps the
// director.
TEST_F(ThreadsTest, EventsOfManyThreadsAllArriveInTheirSendersOrder) {
    struct Listener final : QvPlayGameListener {
        void onMessage(const std::string& text) override {
            // "3 17" is number 17 from sender 3: the first character picks the list, and the
            // number starts after the space.
            bySender[text[0] - '0'].push_back(std::stoi(text.substr(2)));
            ++count;
        }
        std::array<std::vector<int>, kSenders> bySender;
        int count = 0;
    } listener;
    appManager().addQvPlayGameListener(&listener);

    const auto threads = onOtherThreads([](std::stop_token, int sender) {
        for (int number = 0; number < kJobs; ++number) {
            natives::NativeQvPlayGameMessageEnd(eventText("onmessage", formatText("%d %d", sender, number)));
            natives::NativeVideoReward(1);
        }
    });
    // Four senders with 24 jobs each make 96 messages, and as many rewards of 1, so a lost one of
    // either kind runs into the time limit.
    constexpr int kTotal = kSenders * kJobs;
    EXPECT_TRUE(
        stepUntil([&] { return listener.count == kTotal && appManager().m_pendingReward == kTotal; }));
    for (const std::vector<int>& numbers : listener.bySender) {
        EXPECT_TRUE(std::ranges::is_sorted(numbers));
    }
    // The manager was given a pointer to a local object, so it has to let go before the test
    // returns.
    appManager().removeQvPlayGameListener(&listener);
}

TEST_F(ThreadsTest, TheHostMayGoOnCallingWhileTheGameClosesAndLaunches) {
    // Declared before the threads, which count in it, so that it outlives them: they are joined
    // first when the test ends.
    std::atomic<int> rounds = 0;
    const auto threads = onOtherThreads([&](std::stop_token stop, int sender) {
        for (; !stop.stop_requested(); ++rounds) {
            natives::NativeQvPlayGameMessageEnd(eventText("onmessage", "{}"));
            natives::NativeVideoSet(true);
            natives::NativeSetSoundResume();
            // Sender 0 writes false every time, and the others write back what they have just
            // read, so the flag is read and written from all the threads at once.
            natives::NativeSetCloudReset(natives::NativeGetCloudReset() && sender > 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int launches = 0; launches < 3; ++launches) {
        appManager().startNotice();
        appManager().startPauseThread();
        // Waits for 24 more rounds from all senders together before the next launch, so each
        // launch comes while calls are pouring in. If 100 rounds are done, the target is 124.
        const int target = rounds + kJobs;
        EXPECT_TRUE(stepUntil([&] { return rounds >= target; }));
        launch();
    }
}

// Each picture's width is its job number plus one, so a width tells which picture arrived. A
// failed load records 0, which matches no job.
TEST_F(ThreadsTest, PicturesLoadInTheBackgroundBesideOnesLoadedAtOnce) {
    const auto nameOf = [](int job) { return formatText("picture%d.png", job); };
    std::vector<int> widths;
    for (int job = 0; job < kJobs; ++job) {
        writePicture(nameOf(job), solidBitmap(job + 1, 64, kRed));
    }
    const auto loadAll = [&] {
        const auto onLoaded = [&](Texture* texture) {
            widths.push_back(texture ? static_cast<int>(texture->size().width) : 0);
        };
        for (int job = 0; job < kJobs; ++job) {
            textureCache().loadInBackground(nameOf(job), {scene(), onLoaded});
            // Every third picture, eight of the 24, is also asked for directly right after its
            // background load was queued, so both ways of loading meet on the same file.
            if (job % 3 == 0) textureCache().load(nameOf(job));
        }
    };
    loadAll();
    // An assertion that stops the test, because the loop below indexes one width per job.
    ASSERT_TRUE(stepUntil([&] { return widths.size() == kJobs; }));
    for (int job = 0; job < kJobs; ++job) {
        // Widths are stored as the callbacks run, so this also checks that they run in the order
        // of the requests.
        EXPECT_EQ(widths[job], job + 1);
    }
    // These are still being decoded when the engine shuts down.
    loadAll();
}

TEST_F(ThreadsTest, RequestsAreAnsweredOrAbandonedSideBySide) {
    HttpServer server;
    server.stall("/never");

    for (int round = 0; round < 2; ++round) {
        int answers = 0;
        // The server never replies to this one while the test runs, so its handler must not be
        // called, not even when the client shuts down.
        HttpClient::instance().get(server.url("/never"), [](const HttpResponse&) { ADD_FAILURE(); });
        for (int job = 0; job < kJobs; ++job) {
            const std::string path = formatText("/%d", job);
            server.serve(path, path);
            // The path is copied because the loop's string is gone by the time the reply arrives.
            HttpClient::instance().post(server.url(path), path, [&, path](const HttpResponse& response) {
                EXPECT_EQ(response.body, path);
                ++answers;
            });
        }
        // Half the answers, 12 of 24, are enough, so the shutdown may find the others still under
        // way beside the stalled request.
        EXPECT_TRUE(stepUntil([&] { return answers >= kJobs / 2; }));
        // Has to come before the round ends, as the handlers refer to this round's counter. The
        // second round then shows that the client works again after a shutdown.
        HttpClient::shutDown();
    }
}

}  // namespace
}  // namespace orvell::test
