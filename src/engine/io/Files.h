// Packaged resources, the writable folder, and whole-file reading and writing. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The contents of a file are a std::string, whatever bytes they are.
namespace orvell::files {

// --- Resources. A name is looked up in the search paths in the order they were added, then at the root. An
// absolute name is used as it is; a relative one cannot climb out with "..".

/// The folder of the packaged resources.
void setResourceRoot(const std::string& folder);
/// A folder laid out like the root, whose files win over the root's and over those of earlier overlays.
void addOverlayRoot(const std::string& folder);
/// `folder` is relative to the roots. Adding one again changes nothing.
void addSearchPath(const std::string& folder);
std::vector<std::string> searchPaths();

/// The full path of a resource. One that is not there goes on the missing list, with a log line the first
/// time. Found names are remembered, so asking again does not touch the disk.
std::optional<std::string> findResource(const std::string& name);
/// For resources that are allowed to be absent: neither logs nor lists.
bool resourceExists(const std::string& name);
/// Nothing, and a log line, when the resource is missing or unreadable.
std::optional<std::string> readResource(const std::string& name);

/// Lists and logs something that is not a file of its own, such as a sprite frame.
void reportMissing(const std::string& name);
/// What was asked for and not found, sorted.
std::vector<std::string> missingResources();

// --- The writable folder

/// Creates the folder if need be. False when that fails.
bool setWritableFolder(const std::string& folder);
/// Absolute and ending in "/". Empty until one is set.
std::string writableFolder();
/// The path of `name` in the writable folder. Without such a folder it is empty, which no file has.
std::string writablePath(const std::string& name);
/// A name that cannot lead out of a folder: not empty, "." or "..", and free of separators and control
/// characters.
bool isPlainFileName(std::string_view name);

// --- Files by path

/// True for a regular file.
bool exists(const std::string& path);
/// Nothing when the path is not a readable regular file. Does not log.
std::optional<std::string> read(const std::string& path);
/// Writes through a temporary file, a sync and a rename. On failure it logs, and the old file is intact.
bool replace(const std::string& path, std::string_view contents);
/// How often replace() has failed in this process, for a host that tells the player.
int failedWriteCount();
/// Deletes the temporary files that a killed process left in the writable folder. Nothing may be writing
/// there.
void removeUnfinishedWrites();
/// Renames a file to "<path>.<reason>" (numbered if that is taken), so that writing anew loses nothing.
/// `reason` is one word, which the log line gives too.
bool setAside(const std::string& path, const char* reason = "damaged");

/// Forgets the roots, the search paths, the writable folder and the missing list.
void reset();

}  // namespace orvell::files
