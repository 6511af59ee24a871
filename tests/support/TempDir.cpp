/*
 * Creates a uniquely named folder under the system's temporary folder, resolves every name against
 * it, and deletes it with its contents when the object goes.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvell::test {

namespace fs = std::filesystem;

TempDir::TempDir() : m_path((fs::temp_directory_path() / "orvell-test-XXXXXX").string()) {
    // mkdtemp() replaces the X's in place and needs them at the very end, so the slash is added
    // afterwards.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
    m_path += '/';
}

TempDir::~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempDir::write(const std::string& name, std::string_view bytes) const {
    const fs::path file = pathOf(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

std::string TempDir::read(const std::string& name) const {
    std::ostringstream bytes;
    // A missing file and an empty one both give an empty string; has() tells them apart.
    bytes << std::ifstream(pathOf(name), std::ios::binary).rdbuf();
    return bytes.str();
}

bool TempDir::has(const std::string& name) const {
    return fs::exists(pathOf(name));
}

}  // namespace orvell::test
