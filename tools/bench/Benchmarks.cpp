#include "bench/Benchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "app/AppManager.h"
#include "bench/BareQuads.h"
#include "bench/CrowdedGame.h"
#include "bench/Soak.h"
#include "bench/Startup.h"

namespace orvell::bench {
namespace {

using benchmark::State;

/// Past the first uses of pictures and shaders, which later frames do not pay for.
constexpr int kWarmUpFrames = 5;

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// For work that stays on this thread: the time that other programs take from it does not count.
constexpr clockid_t kThreadClock = CLOCK_THREAD_CPUTIME_ID;
/// For drawing, which the driver spreads over its own threads.
constexpr clockid_t kWallClock = CLOCK_MONOTONIC;

double timed(clockid_t clock, const auto& work) {
    const double start = secondsOn(clock);
    work();
    return secondsOn(clock) - start;
}

/// The counter shows the mean of what each iteration adds.
void tally(State& state, const char* name, double value) {
    benchmark::Counter& counter = state.counters[name];
    counter = {counter + value, benchmark::Counter::kAvgIterations};
}

void keepMost(State& state, const char* name, double value) {
    state.counters[name] = std::max<double>(state.counters[name], value);
}

/// All that the engine and the game do in a step that has a shot in flight. The bot's thinking is left out.
void versusStep(State& state, int laps) {
    CrowdedGame game({.mode = GAME_MODE_MULTI, .laps = laps});
    for (auto _ : state) {
        for (game.prepareStep(); game.shotsInFlight() == 0; game.prepareStep()) {
            game.step();
        }
        tally(state, "balls", game.ballCount());
        tally(state, "shots", game.shotsInFlight());
        state.SetIterationTime(timed(kThreadClock, [&] { game.step(); }));
    }
}

/// Frames and bare quads take turns, so that both meet the same machine.
void playFrame(State& state) {
    CrowdedGame game(kHundredBalls);
    const BareQuads quads;
    game.prepareStep();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        drawFrame();
        quads.draw();
    }
    for (auto _ : state) {
        game.prepareStep();
        game.step();
        state.SetIterationTime(timed(kWallClock, [&] { keepMost(state, "most_calls", drawFrame()); }));
        tally(state, "quads_ms", 1000 * timed(kWallClock, [&] { quads.draw(); }));
        tally(state, "balls", game.ballCount());
    }
}

/// Times whole frames, each with its step. `prepare` runs before each, off the clock.
void runFrames(State& state, auto& game, const auto& prepare) {
    const auto frame = [&] {
        game.step();
        keepMost(state, "most_calls", drawFrame());
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        prepare();
        frame();
    }
    for (auto _ : state) {
        prepare();
        const double ownStart = secondsOn(kThreadClock);
        const double allStart = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
        state.SetIterationTime(timed(kWallClock, frame));
        tally(state, "all_threads_ms", 1000 * (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - allStart));
        tally(state, "own_thread_ms", 1000 * (secondsOn(kThreadClock) - ownStart));
    }
}

void menuFrame(State& state, int stageCount, Surface surface) {
    Game game(surface);
    game.playThrough(stageCount);
    game.openBareMenu();
    runFrames(state, game, [] {});
}

void windowPlayFrame(State& state) {
    CrowdedGame game(kHundredBalls, Surface::Window);
    runFrames(state, game, [&] { game.prepareStep(); });
}

void saveText(State& state, int stageCount) {
    Game game;
    game.playThrough(stageCount);
    for (auto _ : state) {
        std::string text;
        state.SetIterationTime(timed(kThreadClock, [&] { text = currentSave().toJsonStr(); }));
        tally(state, "bytes", static_cast<double>(text.size()));
    }
}

void firstLaunch(State& state) {
    for (auto _ : state) {
        state.SetIterationTime(Startup().timeLaunch());
    }
}

void laterLaunch(State& state, int stageCount) {
    const Startup startup;
    startup.installSave(stageCount);
    startup.timeLaunch();
    for (auto _ : state) {
        state.SetIterationTime(startup.timeLaunch());
    }
}

void memory(State& state, int plays) {
    for (auto _ : state) {
        MemoryUse use;
        state.SetIterationTime(timed(kWallClock, [&] { use = soakInChild(plays); }));
        state.counters["plays"] = plays;
        state.counters["peak_MB"] = use.peak;
        state.counters["resident_growth_MB"] = use.residentGrowth;
        state.counters["heap_growth_MB"] = use.heapGrowth;
    }
}

auto with(auto* function, auto... arguments) {
    return [=](State& state) { function(state, arguments...); };
}

struct Measurement {
    const char* name;
    std::function<void(State&)> run;
    int iterations;
    /// Each on a newly launched game.
    int repetitions;
};

}  // namespace

void registerBenchmarks(Length length) {
    const bool quick = length == Length::Quick;
    const Measurement measurements[] = {
        {"VersusStep/full", with(versusStep, 1), 2000, 7},
        {"VersusStep/double", with(versusStep, 2), 2000, 7},
        {"PlayFrame", playFrame, 300, 5},
        {"MenuFrame/1000", with(menuFrame, 1000, Surface::Offscreen), 100, 9},
        {"MenuFrame/5000", with(menuFrame, 5000, Surface::Offscreen), 100, 9},
        {"Window/menu", with(menuFrame, 1000, Surface::Window), 200, 3},
        {"Window/play", windowPlayFrame, 300, 3},
        {"SaveText/1000", with(saveText, 1000), 200, 3},
        {"SaveText/5000", with(saveText, 5000), 200, 3},
        {"Launch/first", firstLaunch, 1, 5},
        {"Launch/later", with(laterLaunch, 5000), 2, 3},
        {"Memory", with(memory, quick ? 2 : 200), 1, 1},
    };
    for (const Measurement& each : measurements) {
        benchmark::RegisterBenchmark(each.name, each.run)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(quick ? 1 : each.iterations)
            ->Repetitions(quick ? 1 : each.repetitions);
    }
}

}  // namespace orvell::bench
