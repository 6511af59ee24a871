/*
 * Gives a baking step its access to files and keeps account of it for the build system. Every
 * source asked for is noted as a dependency and every resource written is noted as a product, both
 * under one mutex, so parallel workers can share a job. When the work is done, finish() writes
 * that account to the work folder, where a later step can look up what an earlier one made. The
 * free functions below do the plain reading, writing and spreading over threads.
 */
#include "baker/core/Job.h"

#include <json/reader.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace orvell::baker {
namespace {

std::string escapedForDepfile(const Path& file) {
    std::string escaped;
    for (const char letter : file.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        if (letter == '$') escaped += '$';
        escaped += letter;
    }
    return escaped;
}

}  // namespace

Job::Job(std::string name, Folders folders, std::vector<std::string> arguments)
    : m_name(std::move(name)), m_folders(std::move(folders)), m_arguments(std::move(arguments)) {}

Path Job::dependOn(const Path& source) {
    // Normalized, so that two spellings of one path are noted once.
    const Path file = (m_folders.sources / source).lexically_normal();
    const std::lock_guard lock(m_mutex);
    m_sourcesRead.insert(file);
    return file;
}

std::string Job::read(const Path& source) {
    return readFile(dependOn(source));
}

Json::Value Job::readJson(const Path& source) {
    std::istringstream text(read(source));
    Json::CharReaderBuilder reader;
    // By default a repeated key would silently replace the earlier one, and text after the value
    // would be ignored.
    reader["rejectDupKeys"] = true;
    reader["failIfExtra"] = true;
    Json::Value value;
    std::string problem;
    if (!Json::parseFromStream(reader, text, &value, &problem)) {
        throw BakeError(m_folders.sources / source, problem);
    }
    return value;
}

std::vector<Path> Job::list(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // The folder itself becomes a dependency, so that adding or removing a file in it counts as a
    // change. The files found are not noted until they are read.
    for (const auto& entry : std::filesystem::directory_iterator(dependOn(folder))) {
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (entry.is_regular_file() && wanted) files.push_back(entry.path());
    }
    // The iterator's order is unspecified, and sorting keeps the output the same from run to run.
    std::ranges::sort(files);
    return files;
}

void Job::write(const Path& resource, std::string_view bytes) {
    {
        // The lock covers the bookkeeping and not the slow write. As the name is claimed first,
        // two workers can't both write the same resource.
        const std::lock_guard lock(m_mutex);
        const bool isNew = m_resourcesWritten.insert(resource.lexically_normal()).second;
        if (!isNew) throw BakeError(resource, "is made twice by the step " + m_name);
    }
    writeFile(m_folders.output / resource, bytes);
}

// Reads both sets without the lock, so the workers have to be done. The stamp comes last: if an
// earlier write fails, no new stamp claims that the step succeeded.
void Job::finish() const {
    const Path stamp = m_folders.work / (m_name + ".stamp");
    std::string rule = escapedForDepfile(stamp) + ":";
    for (const Path& source : m_sourcesRead) {
        rule += " " + escapedForDepfile(source);
    }
    writeFile(m_folders.work / (m_name + ".d"), rule + "\n");

    std::string resources;
    for (const Path& resource : m_resourcesWritten) {
        resources += resource.string() + "\n";
    }
    writeFile(resourceListOf(m_name), resources);
    writeFile(stamp, "");
}

// Works from the list that the other step's finish() left, so that step has to have run before.
std::vector<Path> Job::resourcesOf(const std::string& step) const {
    std::istringstream lines(readFile(resourceListOf(step)));
    std::vector<Path> resources;
    for (std::string line; std::getline(lines, line);) {
        resources.emplace_back(line);
    }
    return resources;
}

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some systems opening a folder as a stream succeeds, hence the second test.
    if (!stream || std::filesystem::is_directory(file)) throw BakeError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Written beside the target and then renamed, so a failed write leaves no half a file under
    // the final name.
    const Path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check after it also sees a disk that filled
    // up at the end.
    stream.close();
    if (!stream) throw BakeError(file, "cannot be written");
    std::filesystem::rename(draft, file);
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // Kept by index, so that of several failures the lowest index is reported,
                // whichever thread was faster. The other items still run.
                failures[index] = std::current_exception();
            }
        }
    };
    // The count of processors may be given as 0. No thread is started then, and the caller below
    // does all the work itself.
    const std::size_t workers = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers; ++i) {
        threads.emplace_back(takeTurns);
    }
    takeTurns();
    // Destroying the threads joins them; until then `failures` may still be written to.
    threads.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace orvell::baker
