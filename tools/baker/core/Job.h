// One run of one baking step: where it reads, where it writes, and what it has read (docs/assets.md).
#pragma once

#include <json/value.h>

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "baker/core/Errors.h"

namespace orvell::baker {

/// Where the game looks for pictures that are the same in every language.
inline const Path kPictureFolder = "gfx/game/small";

/// Every source read through a job becomes a dependency of its step. Safe on any thread.
class Job {
public:
    struct Folders {
        Path sources;  ///< assets/
        Path output;   ///< the packaged resources
        Path work;     ///< what steps hand to each other
    };

    Job(std::string name, Folders folders, std::vector<std::string> arguments = {});

    const std::string& name() const { return m_name; }
    const Folders& folders() const { return m_folders; }
    const std::vector<std::string>& arguments() const { return m_arguments; }

    /// A relative `source` is below assets/.
    std::string read(const Path& source);
    Json::Value readJson(const Path& source);
    /// The files directly in `folder`, sorted; all of them, or those with `extension` (".json").
    std::vector<Path> list(const Path& folder, std::string_view extension = {});

    /// Writes a packaged resource, such as "raw/settings.json". Throws if the job has written it already.
    void write(const Path& resource, std::string_view bytes);

    /// Tells the build that the step is done, what it wrote, and which sources would make it stale.
    void finish() const;
    /// What `step` wrote when it last finished.
    std::vector<Path> resourcesOf(const std::string& step) const;

private:
    Path dependOn(const Path& source);
    Path resourceListOf(const std::string& step) const { return m_folders.work / (step + ".outputs"); }

    std::string m_name;
    Folders m_folders;
    std::vector<std::string> m_arguments;
    std::mutex m_mutex;
    std::set<Path> m_sourcesRead;
    std::set<Path> m_resourcesWritten;
};

std::string readFile(const Path& file);
/// Makes the folder if need be, and never leaves half a file.
void writeFile(const Path& file, std::string_view bytes);

/// Calls `work` for 0 to `count` - 1 on all cores. Rethrows the failure with the lowest index.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace orvell::baker
