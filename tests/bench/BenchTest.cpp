// What the benchmarks count is tested here. What they time is not: that depends on the machine.
#include <gmock/gmock.h>

#include "bench/CrowdedGame.h"
#include "engine/core/Scheduler.h"
#include "support/Process.h"

namespace orvell::test {
namespace {

TEST(Bench, AHundredBallsInPlayTakeAtMostThirtyDrawCalls) {
    bench::CrowdedGame game(bench::kHundredBalls);
    game.prepareStep();
    ASSERT_GE(game.ballCount(), 100);

    constexpr int kStepsPerFrame = 15;
    for (int step = 0; step < 10 * kStepsPerSecond; ++step) {
        game.step();
        if (step % kStepsPerFrame == 0) {
            EXPECT_LE(bench::drawFrame(), 30) << "at step " << step;
        }
        game.prepareStep();
    }
}

TEST(Bench, AQuickRunGivesEveryTargetAFigure) {
    Process bench({ORVELL_BUILD_DIR "/orvell-bench", "--quick"});
    int verdicts = 0;
    while (const std::optional<std::string> line = bench.readLine()) {
        verdicts += line->ends_with(" met") || line->ends_with(" MISSED");
    }
    EXPECT_EQ(bench.wait(), 0) << bench.log();
    EXPECT_EQ(verdicts, 15);
}

}  // namespace
}  // namespace orvell::test
