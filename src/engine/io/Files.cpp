/*
 * Finds resources under a root and its overlays, reads files whole, and replaces them through a
 * temporary file and a rename. Lookups go through locate, which remembers where a name was found
 * until the roots or search paths change. The shared settings sit behind one mutex that is not
 * recursive, so functions that take it must not be called while it is held.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"

namespace orvell::files {
namespace {

namespace fs = std::filesystem;

// Guarded by g_mutex. Root, overlays and writable folder go through absoluteFolder and end in a
// slash, so a name can be appended directly; search paths are kept as given.
struct Locations {
    std::string root;
    /// The one that wins comes first.
    std::vector<std::string> overlays;
    std::vector<std::string> searchPaths;
    std::string writable;
    std::unordered_map<std::string, std::string> found;
    std::set<std::string> missing;
};

constexpr const char* kTemporaryPrefix = ".writing-";

std::mutex g_mutex;
std::atomic<int> g_failedWrites = 0;

/// Never destroyed: a host's threads may still ask while the process exits.
Locations& locations() {
    static auto* const s_locations = new Locations;
    return *s_locations;
}

// Owns the number and closes it. A copy would close it twice, the second time perhaps hitting a
// file opened since.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : m_number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (isOpen()) close(m_number);
    }

    bool isOpen() const { return m_number >= 0; }
    operator int() const { return m_number; }

private:
    int m_number;
};

std::string withTrailingSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withTrailingSlash(fs::absolute(folder, ignored).string());
}

/// The system would take such a path to end at the NUL, and so name another file.
bool containsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

bool climbsOut(const std::string& name) {
    // The added slashes catch a ".." at either end: "a/.." becomes "/a/../" and matches, while
    // "..a/b" becomes "/..a/b/" and does not.
    return ('/' + name + '/').find("/../") != std::string::npos;
}

std::optional<std::string> searchRoot(const std::string& root, const std::vector<std::string>& folders,
                                      const std::string& name) {
    // Without a root the name would be looked up in the working directory.
    if (root.empty()) return std::nullopt;
    for (const std::string& folder : folders) {
        std::string path = root + withTrailingSlash(folder);
        if (exists(path += name)) return path;
    }
    if (exists(root + name)) return root + name;
    return std::nullopt;
}

// With overlay /b/, root /a/ and search path hd, x.png is tried as /b/hd/x.png, /b/x.png,
// /a/hd/x.png and /a/x.png. So an overlay's plain file beats a search path of the main root.
std::optional<std::string> search(const Locations& all, const std::string& name) {
    for (const std::string& overlay : all.overlays) {
        if (auto path = searchRoot(overlay, all.searchPaths, name)) return path;
    }
    return searchRoot(all.root, all.searchPaths, name);
}

std::optional<std::string> locate(const std::string& name) {
    // Files outside the package come and go, so they are not remembered.
    if (name.starts_with('/')) return exists(name) ? std::optional(name) : std::nullopt;

    const std::lock_guard lock(g_mutex);
    Locations& all = locations();
    if (const auto known = all.found.find(name); known != all.found.end()) return known->second;
    if (climbsOut(name)) return std::nullopt;

    std::optional<std::string> path = search(all, name);
    // Only hits are remembered: a file that appears later can still be found, but one that is
    // deleted keeps its remembered path.
    if (path) all.found.emplace(name, *path);
    return path;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as failure, so the loop cannot spin without progress.
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Gives 0, or the error number.
int writeThenRename(const std::string& path, std::string_view contents) {
    if (path.empty() || containsNul(path)) return ENOENT;

    // Made beside the target, because a rename replaces a file in one go only within a file
    // system. For /data/save it is /data/.writing-XXXXXX, and mkostemp fills in the X's.
    std::string temporary = fs::path(path).replace_filename(kTemporaryPrefix).string() + "XXXXXX";
    const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) return errno;
    // The data is synced before the rename, so that after a power cut the name does not stand for
    // a half-written file.
    if (writeAll(file, contents) && fsync(file) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return 0;
    }

    // Taken before unlink can overwrite errno. A write of zero bytes sets none, hence EIO.
    const int error = errno ? errno : EIO;
    unlink(temporary.c_str());
    return error;
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void syncFolderOf(const std::string& path) {
    const FileDescriptor folder(
        open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) fsync(folder);
}

}  // namespace

void setResourceRoot(const std::string& folder) {
    const std::lock_guard lock(g_mutex);
    locations().root = absoluteFolder(folder);
    // Remembered paths may point to files that the new root would no longer choose.
    locations().found.clear();
}

void addOverlayRoot(const std::string& folder) {
    const std::lock_guard lock(g_mutex);
    // Put in front, so the overlay added last wins; among search paths the first added does.
    locations().overlays.insert(locations().overlays.begin(), absoluteFolder(folder));
    locations().found.clear();
}

void addSearchPath(const std::string& folder) {
    const std::lock_guard lock(g_mutex);
    std::vector<std::string>& paths = locations().searchPaths;
    if (std::ranges::find(paths, folder) != paths.end()) return;
    paths.push_back(folder);
    locations().found.clear();
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(g_mutex);
    return locations().searchPaths;
}

std::optional<std::string> findResource(const std::string& name) {
    std::optional<std::string> path = locate(name);
    if (!path) reportMissing(name);
    return path;
}

bool resourceExists(const std::string& name) {
    return locate(name).has_value();
}

std::optional<std::string> readResource(const std::string& name) {
    const std::optional<std::string> path = findResource(name);
    if (!path) return std::nullopt;
    std::optional<std::string> contents = read(*path);
    if (!contents) logError("Cannot read %s", path->c_str());
    return contents;
}

void reportMissing(const std::string& name) {
    std::unique_lock lock(g_mutex);
    const bool isNews = locations().missing.insert(name).second;
    // Unlocked before logging, since a log sink may call back into these functions and would
    // deadlock on the mutex.
    lock.unlock();
    if (isNews) logError("Missing resource: %s", name.c_str());
}

std::vector<std::string> missingResources() {
    const std::lock_guard lock(g_mutex);
    return {locations().missing.begin(), locations().missing.end()};
}

bool setWritableFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Whether creating the folder succeeded does not matter, only whether one is there now. X_OK
    // is needed to make files inside it. On failure the earlier folder stays set.
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0) return false;

    const std::lock_guard lock(g_mutex);
    locations().writable = absoluteFolder(folder);
    return true;
}

std::string writableFolder() {
    const std::lock_guard lock(g_mutex);
    return locations().writable;
}

std::string writablePath(const std::string& name) {
    const std::string folder = writableFolder();
    // Empty while no folder is set; replace refuses an empty path, so such a write fails and is
    // counted.
    return folder.empty() ? folder : folder + name;
}

bool isPlainFileName(std::string_view name) {
    // Unsigned, so that the bytes of UTF-8 letters are not taken for negative values below the
    // space.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7f'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool exists(const std::string& path) {
    struct stat status {};
    return !containsNul(path) && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> read(const std::string& path) {
    // Checked before opening, because opening a pipe would wait for a writer.
    if (!exists(path)) return std::nullopt;
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // Asks the open file, not the path, which may have been replaced since the check.
    if (!file.isOpen() || fstat(file, &status) != 0) return std::nullopt;

    std::string contents(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t count = ::read(file, &contents[filled], contents.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        // The file has shrunk since its size was taken; the resize below trims the rest.
        if (count == 0) break;
        filled += count;
    }
    contents.resize(filled);
    return contents;
}

bool replace(const std::string& path, std::string_view contents) {
    if (const int error = writeThenRename(path, contents)) {
        logError("Cannot write %s: %s", path.c_str(), std::generic_category().message(error).c_str());
        ++g_failedWrites;
        return false;
    }
    syncFolderOf(path);
    return true;
}

int failedWriteCount() {
    return g_failedWrites;
}

// Must not run while a replace is under way in that folder: it would delete the temporary file and
// make the rename fail. With no folder set, the iterator starts at its end and nothing happens.
void removeUnfinishedWrites() {
    std::error_code error;
    for (fs::directory_iterator entry(writableFolder(), error), end; entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(kTemporaryPrefix)) unlink(entry->path().c_str());
    }
}

bool setAside(const std::string& path, const char* reason) {
    if (!exists(path)) return false;
    std::error_code error;
    std::string aside = path + "." + reason;
    // A rename would overwrite an earlier copy, so a free name is sought: for save and the reason
    // bad, save.bad, then save.bad2, then save.bad3.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = formatText("%s.%s%d", path.c_str(), reason, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        logError("%s is %s and cannot be set aside: %s", path.c_str(), reason, error.message().c_str());
        return false;
    }
    logError("%s is %s; it is kept as %s", path.c_str(), reason, aside.c_str());
    return true;
}

void reset() {
    const std::lock_guard lock(g_mutex);
    // Drops the remembered and missing names along with the folders; the count of failed writes
    // stays.
    locations() = {};
}

}  // namespace orvell::files
