// orvell-bake: turns the sources in assets/ into the game's packaged resources (docs/assets.md).
#include <cstdio>
#include <span>

#include "baker/core/Sheets.h"
#include "baker/core/Steps.h"

namespace {

using namespace orvell::baker;

constexpr int kBadUsage = 2;

int printUsage() {
    std::fputs("usage: orvell-bake [--step NAME] COMMAND [ARGUMENT...]\n", stderr);
    for (const auto& [command, step] : Step::all()) {
        std::fprintf(stderr, "  %-12s %s\n", command.c_str(), step.summary.c_str());
    }
    return kBadUsage;
}

}  // namespace

int main(int argc, char** argv) {
    std::span<char*> words(argv + 1, argv + argc);
    // The build names each of its steps; a run by hand leaves the build's records alone.
    const bool isBuildStep = words.size() >= 2 && std::string_view(words[0]) == "--step";
    const std::string name = isBuildStep ? words[1] : "by-hand";
    if (isBuildStep) words = words.subspan(2);
    if (words.empty() || !Step::all().contains(words[0])) return printUsage();

    try {
        const Path build = ORVELL_BUILD_FOLDER;
        Job job(name, {ORVELL_ASSET_SOURCES, build / "assets", build / "baking"},
                {words.begin() + 1, words.end()});
        withdrawFrames(job);
        Step::all().at(words[0]).run(job);
        if (isBuildStep) job.finish();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvell-bake %s: %s\n", words[0], error.what());
        return 1;
    }
}
