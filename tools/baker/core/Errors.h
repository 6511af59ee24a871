// How a broken source is reported. Code that reads a value throws std::invalid_argument, and its callers add
// which entry and which file the value was in.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvell::baker {

using Path = std::filesystem::path;

/// A source that cannot be baked. Ends the step and fails the build with "file: problem".
struct BakeError : std::runtime_error {
    BakeError(const Path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

/// Throws std::invalid_argument: the word in quotes, and then its problem.
[[noreturn]] inline void refuse(std::string_view word, const std::string& problem) {
    throw std::invalid_argument("\"" + std::string(word) + "\" " + problem);
}

/// What `work` answers. A failure that names no file yet is replaced by `reworded(its message)`.
auto rewording(const auto& work, const auto& reworded) {
    try {
        return work();
    } catch (const BakeError&) {
        throw;
    } catch (const std::exception& error) {
        throw reworded(std::string(error.what()));
    }
}

/// What `work` answers. Its failure is said to lie in `entry`.
auto within(const std::string& entry, const auto& work) {
    return rewording(
        work, [&](const std::string& problem) { return std::invalid_argument(entry + ": " + problem); });
}

/// What `work` answers. Its failure becomes a BakeError in `file`.
auto blaming(const Path& file, const auto& work) {
    return rewording(work, [&](const std::string& problem) { return BakeError(file, problem); });
}

}  // namespace orvell::baker
