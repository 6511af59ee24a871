// Deletes the packaged resources whose sources have gone. It runs after all other steps, because a picture
// may have moved from one of them to another.
#include <algorithm>

#include "baker/core/Steps.h"

namespace orvell::baker {
namespace {

namespace fs = std::filesystem;

/// The step that made each resource.
std::map<Path, std::string> findMakers(const Job& job) {
    std::map<Path, std::string> makers;
    for (const std::string& step : job.arguments()) {
        for (const Path& resource : job.resourcesOf(step)) {
            const auto [first, isNew] = makers.emplace(resource, step);
            if (!isNew) throw BakeError(resource, "is made by both " + first->second + " and " + step);
        }
    }
    return makers;
}

void sweep(Job& job) {
    if (job.arguments().empty()) throw std::invalid_argument("name every step of the build");
    const std::map<Path, std::string> makers = findMakers(job);
    const Path& output = job.folders().output;
    std::vector<Path> entries(fs::recursive_directory_iterator(output), {});
    // Backwards, a folder comes after its contents.
    std::ranges::sort(entries, std::greater());
    for (const Path& entry : entries) {
        const bool isWanted = fs::is_directory(entry) ? !fs::is_empty(entry)
                                                      : makers.contains(entry.lexically_relative(output));
        if (!isWanted) fs::remove(entry);
    }
}

const Step kSweep("sweep", "STEP...: deletes the resources that none of these steps made", sweep);

}  // namespace
}  // namespace orvell::baker
