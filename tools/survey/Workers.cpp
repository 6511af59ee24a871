#include "survey/Workers.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "survey/Game.h"

namespace orvell::survey {
namespace {

namespace fs = std::filesystem;

/// Neighbouring plays share their stage, and with it the decoded pictures.
constexpr int kMaxBatch = 10;
/// Of processor time, so that a busy machine does not set it off.
constexpr int kHangSeconds = 120;
constexpr std::chrono::milliseconds kPollInterval{50};

[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// Values that the workers and their parent all see.
template <class Value>
class Shared : public std::span<Value> {
public:
    explicit Shared(std::size_t count) : std::span<Value>(map(count), count) {
        std::ranges::uninitialized_value_construct(*this);
    }
    ~Shared() { munmap(this->data(), this->size_bytes()); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

private:
    static Value* map(std::size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(Value), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throwSystemError("cannot share memory with the workers");
        return static_cast<Value*>(memory);
    }
};

/// A child process with a game and a data folder of its own.
class Worker {
public:
    Worker(const Setup& setup, const std::function<void(Game&)>& work) : m_folder(makeDataFolder()) {
        m_pid = fork();
        if (m_pid < 0) throwSystemError("cannot start a worker");
        if (m_pid > 0) return;

        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const std::unique_ptr<Game> game = Game::launch(setup, m_folder);
        if (game) work(*game);
        // Everything else in this process is a copy of the parent's, and the parent's to clean up.
        _exit(game ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    ~Worker() {
        if (!m_status) kill(m_pid, SIGKILL);
        wait();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool hasEnded() { return wait(WNOHANG); }
    bool succeeded() { return wait() && m_status == 0; }
    bool hasHung() { return wait() && WIFSIGNALED(*m_status) && WTERMSIG(*m_status) == SIGVTALRM; }

private:
    /// In memory where there is a place for it: the game waits for every save to reach the disk.
    static std::string makeDataFolder() {
        const fs::path parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
        std::string folder = parent / "orvell-survey-XXXXXX";
        if (!mkdtemp(folder.data())) throwSystemError("cannot make a data folder");
        return folder;
    }

    bool wait(int flags = 0) {
        int status = 0;
        if (!m_status && waitpid(m_pid, &status, flags) == m_pid) m_status = status;
        return m_status.has_value();
    }

    std::string m_folder;
    pid_t m_pid = 0;
    std::optional<int> m_status;
};

/// The plays, and who is at which. It outlives the workers, so one can take over from another.
class Queue {
public:
    Queue(std::span<const Play> plays, int workerCount)
        : m_plays(plays.size()),
          m_desks(workerCount),
          m_batch(std::clamp(static_cast<int>(plays.size()) / (4 * workerCount), 1, kMaxBatch)) {
        std::ranges::copy(plays, m_plays.begin());
    }

    /// In a worker: runs plays until none is left.
    void work(int deskNumber, Game& game) {
        Desk& desk = m_desks[deskNumber];
        while (desk.next < desk.end || takeBatch(desk)) {
            const itimerval deadline{.it_interval = {}, .it_value = {kHangSeconds, 0}};
            setitimer(ITIMER_VIRTUAL, &deadline, nullptr);
            desk.isPlaying = true;
            game.run(m_plays[desk.next]);
            finishPlay(desk);
        }
    }

    /// The desk's worker has died. False when it was not in a play, which means that the game did not launch.
    bool blameCurrentPlay(int deskNumber, Verdict verdict) {
        Desk& desk = m_desks[deskNumber];
        if (!desk.isPlaying) return false;
        m_plays[desk.next].verdict = verdict;
        finishPlay(desk);
        return true;
    }

    int doneCount() const { return m_counts[0].done; }
    std::span<const Play> plays() const { return m_plays; }

private:
    struct Counts {
        std::atomic<int> taken;
        std::atomic<int> done;
    };
    /// The batch that one worker has taken.
    struct Desk {
        int next;
        int end;
        bool isPlaying;
    };

    bool takeBatch(Desk& desk) {
        desk.next = m_counts[0].taken.fetch_add(m_batch);
        desk.end = std::min(desk.next + m_batch, static_cast<int>(m_plays.size()));
        return desk.next < desk.end;
    }

    void finishPlay(Desk& desk) {
        desk.isPlaying = false;
        ++desk.next;
        ++m_counts[0].done;
    }

    Shared<Play> m_plays;
    Shared<Desk> m_desks;
    Shared<Counts> m_counts{1};
    const int m_batch;
};

}  // namespace

std::optional<int> countStages(const Setup& setup) {
    const Shared<int> count(1);
    Worker worker(setup, [&](Game&) { count[0] = bot::stageCount(setup.mode); });
    if (worker.succeeded()) return count[0];
    logError("the game did not launch");
    return std::nullopt;
}

bool runPlays(const Setup& setup, std::span<Play> plays, int workerCount,
              const std::function<bool(int done)>& onProgress) {
    const int playCount = static_cast<int>(plays.size());
    workerCount = std::min(workerCount, playCount);
    Queue queue(plays, workerCount);

    std::vector<std::optional<Worker>> workers(workerCount);
    const auto hire = [&](int desk) {
        workers[desk].emplace(setup, [&](Game& game) { queue.work(desk, game); });
    };
    for (int desk = 0; desk < workerCount; ++desk) {
        hire(desk);
    }

    while (onProgress(queue.doneCount()) && queue.doneCount() < playCount) {
        std::this_thread::sleep_for(kPollInterval);
        for (int desk = 0; desk < workerCount; ++desk) {
            Worker& worker = *workers[desk];
            if (!worker.hasEnded() || worker.succeeded()) continue;
            if (!queue.blameCurrentPlay(desk, worker.hasHung() ? Verdict::Stuck : Verdict::Crashed)) {
                logError("a worker ended outside a play, so the survey cannot go on");
                return false;
            }
            hire(desk);
        }
    }
    workers.clear();
    std::ranges::copy(queue.plays(), plays.begin());
    return true;
}

}  // namespace orvell::survey
