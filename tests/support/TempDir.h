// A scratch folder that lasts as long as the object.
#pragma once

#include <string>
#include <string_view>

namespace orvell::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder, with a trailing slash.
    const std::string& path() const { return m_path; }
    std::string pathOf(const std::string& name) const { return m_path + name; }

    /// Writes a file, making the folders on its way, and returns its full path.
    std::string write(const std::string& name, std::string_view bytes) const;
    /// A file's bytes; empty when there is no such file.
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;

private:
    std::string m_path;
};

}  // namespace orvell::test
