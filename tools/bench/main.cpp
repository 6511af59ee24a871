// orvell-bench: measures the real game against its targets for speed and memory (docs/performance.md).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "bench/Benchmarks.h"
#include "bench/Soak.h"
#include "bench/Summary.h"
#include "engine/core/Log.h"

namespace orvell::bench {
namespace {

void printHelp() {
    std::puts(
        "orvell-bench [--quick] [Google Benchmark's options]\n"
        "  --quick  one iteration of each, to see that it works; the figures mean nothing\n");
    benchmark::PrintDefaultHelp();
}

int measure(std::vector<char*> arguments) {
    const bool quick = std::erase(arguments, std::string_view("--quick")) > 0;
    // So that a busy moment does not fall on one side of a comparison only. A later option overrides it.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data(), printHelp);
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;
    registerBenchmarks(quick ? Length::Quick : Length::Full);
    Summary summary;
    const std::size_t runCount = benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    return runCount > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orvell::bench

int main(int argc, char** argv) {
    using namespace orvell::bench;
    // The targets are set for a machine without a graphics card.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        if (argc != 3 || argv[1] != std::string_view(kSoakOption)) return measure({argv, argv + argc});
        soakAndPrint(std::atoi(argv[2]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        orvell::logError("cannot measure: %s", error.what());
        return EXIT_FAILURE;
    }
}
