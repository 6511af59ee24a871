// A short, seeded run of each fuzz target, without libFuzzer. It tells most under the sanitizers.
#include <gtest/gtest.h>

#include <map>

#include "fuzz/Mutation.h"
#include "fuzz/Target.h"

namespace orvell::test {
namespace {

using FuzzTest = testing::TestWithParam<fuzz::TargetKind>;

TEST_P(FuzzTest, SurvivesItsSeedsAndTheirMutations) {
    // The targets that play a game for each input get fewer.
    const std::map<std::string, int> kMutations = {{"tables", 100},    {"saves", 150},  {"messages", 20},
                                                   {"moregames", 300}, {"sheets", 500}, {"skeletons", 150}};
    const std::unique_ptr<fuzz::Target> target = GetParam().make();
    const std::vector<std::string> seeds = target->seeds();
    for (const std::string& seed : seeds) {
        target->run(seed);
    }
    monkey::Dice dice(1);
    for (int left = kMutations.at(GetParam().name); left > 0; --left) {
        target->run(fuzz::mutate(dice.pick(seeds), dice));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvell::test
