#include "bench/Soak.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <sstream>
#include <vector>

#include "bench/Game.h"
#include "bot/Bot.h"
#include "engine/core/Scheduler.h"
#include "host/desktop/services/Toast.h"
#include "support/Process.h"

namespace orvell::bench {
namespace {

constexpr double kBytesPerMegabyte = 1e6;
constexpr int kMaxPlaySteps = 60 * kStepsPerSecond;
/// Time for the result, or the menu, to show all that it has.
constexpr int kLingerSteps = 3 * kStepsPerSecond;
/// Drawing every frame would take an hour. This is often enough for each screen's pictures to be uploaded.
constexpr int kStepsPerFrame = 150;

/// One line of /proc/self/status.
double statusMegabytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != label;) {
    }
    double kibibytes = 0;
    require(static_cast<bool>(status >> kibibytes), "the system does not tell " + label);
    return kibibytes * 1024 / kBytesPerMegabyte;
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

double growthOf(const std::vector<double>& samples) {
    const std::ptrdiff_t tenth = std::max<std::ptrdiff_t>(std::ssize(samples) / 10, 1);
    const auto meanFrom = [&](auto first) { return std::reduce(first, first + tenth) / tenth; };
    return meanFrom(samples.end() - tenth) - meanFrom(samples.begin() + tenth);
}

void playAndReturn(Game& game, int stage) {
    int steps = 0;
    const bot::Stepper step = [&] {
        game.step();
        // The first step shows the loading overlay.
        if (steps++ % kStepsPerFrame == 0) drawFrame();
    };
    const auto linger = [&] {
        for (int i = 0; i < kLingerSteps; ++i) {
            step();
        }
    };
    require(bot::openPlayScreen(GAME_MODE_STAGE, stage, step), "the play screen does not open");
    bot::Bot player;
    player.play(kMaxPlaySteps, step);
    require(player.shotCount() > 0, "the bot cannot play");
    linger();
    require(bot::openMenu(step), "the menu does not open");
    linger();
}

}  // namespace

void soakAndPrint(int plays) {
    require(plays >= 2, "growth takes at least two plays to see");
    Game game;
    // The first toast loads the system's fonts for good. Left to an achievement, that would look like growth.
    showToast("Measuring");
    std::vector<double> resident;
    std::vector<double> heap;
    for (int play = 0; play < plays; ++play) {
        playAndReturn(game, play * bot::stageCount(GAME_MODE_STAGE) / plays);
        resident.push_back(statusMegabytes("VmRSS:"));
        heap.push_back(heapMegabytes());
    }
    std::cout << statusMegabytes("VmHWM:") << ' ' << growthOf(resident) << ' ' << growthOf(heap) << std::endl;
}

MemoryUse soakInChild(int plays) {
    test::Process child(
        {std::filesystem::read_symlink("/proc/self/exe"), kSoakOption, std::to_string(plays)});
    std::istringstream figures(child.readLine().value_or(""));
    MemoryUse use;
    figures >> use.peak >> use.residentGrowth >> use.heapGrowth;
    const bool finished = child.wait() == 0 && figures;
    require(finished, "the long sitting failed: " + child.log());
    return use;
}

}  // namespace orvell::bench
