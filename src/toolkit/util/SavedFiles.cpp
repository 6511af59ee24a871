/*
 * Reads and replaces whole files, with names resolved against the writable folder by the files
 * layer.
 */
#include "toolkit/util/SavedFiles.h"

#include <unistd.h>

#include "engine/io/Files.h"

namespace orvell::qvutils {

bool bExistFile(const std::string& path) {
    return files::exists(path) && access(path.c_str(), R_OK) == 0;
}

bool saveFile(const std::string& name, std::string_view bytes) {
    return files::replace(files::writablePath(name), bytes);
}

std::optional<std::string> loadFile(const std::string& name) {
    std::optional<std::string> bytes = files::read(files::writablePath(name));
    // An empty file could be read, but callers get the same nothing as for a missing one.
    if (bytes && bytes->empty()) return std::nullopt;
    return bytes;
}

}  // namespace orvell::qvutils
