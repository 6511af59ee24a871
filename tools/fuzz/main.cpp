// orvell-fuzz: libFuzzer around one target. It takes libFuzzer's arguments, and two that libFuzzer ignores:
// --target=NAME, and --seeds=FOLDER to have the target's seeds written there first.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "fuzz/Mutation.h"
#include "fuzz/Target.h"

namespace orvell::fuzz {
namespace {

Target* s_target = nullptr;

std::string findOption(char** argv, std::string_view prefix) {
    for (; *argv; ++argv) {
        if (std::string_view(*argv).starts_with(prefix)) return *argv + prefix.size();
    }
    return {};
}

std::unique_ptr<Target> makeTarget(const std::string& name) {
    std::string names;
    for (const TargetKind& kind : kTargets) {
        if (name == kind.name) return kind.make();
        names += std::string(" ") + kind.name;
    }
    logError("--target=NAME must name one of:%s", names.c_str());
    std::exit(EXIT_FAILURE);
}

void writeSeeds(const std::string& folder) {
    int number = 0;
    for (const std::string& seed : s_target->seeds()) {
        files::replace(formatText("%s/seed%d", folder.c_str(), ++number), seed);
    }
}

}  // namespace

#pragma GCC visibility push(default)

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    s_target = makeTarget(findOption(*argv, "--target=")).release();
    if (const std::string folder = findOption(*argv, "--seeds="); !folder.empty()) writeSeeds(folder);
    // Registered after the game's statics were made, so the game closes before they go.
    std::atexit([] { delete s_target; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    s_target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    monkey::Dice dice(seed);
    if (dice.oneIn(3)) return LLVMFuzzerMutate(data, size, maxSize);
    return mutate({data, data + size}, dice).copy(reinterpret_cast<char*>(data), maxSize);
}

#pragma GCC visibility pop

}  // namespace orvell::fuzz
