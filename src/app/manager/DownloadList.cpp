// AppManager: the list of downloaded images, a masked run of names that each end in a comma.
#include <cstdio>

#include "app/AppManager.h"
#include "app/Config.h"
#include "engine/io/Files.h"
#include "toolkit/util/SavedFiles.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr const char* kListFile = "kdownlist.lst";
constexpr const char* kSeparator = ",";

/// Masks or unmasks.
std::string masked(std::string bytes) {
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ config().downloadListMask);
    }
    return bytes;
}

void deleteSavedFile(const std::string& name) {
    if (!files::isPlainFileName(name)) return;
    const std::string path = files::writablePath(name);
    if (files::exists(path)) std::remove(path.c_str());
}

}  // namespace

void AppManager::addDownImgFiles(const std::string& fileName) {
    // A name with a comma in it would be read back as the names of other files.
    if (fileName.find(kSeparator) != std::string::npos) return;
    qvutils::saveFile(kListFile, qvutils::loadFile(kListFile).value_or("") + masked(fileName + kSeparator));
}

void AppManager::checkDownImgFiles() {
    const std::optional<std::string> list = qvutils::loadFile(kListFile);
    if (!list) return;
    for (const std::string& name : qvutils::split(masked(*list), kSeparator)) {
        deleteSavedFile(name);
    }
    deleteSavedFile(kListFile);
}

}  // namespace orvell
