// Whole files in the writable folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvell::qvutils {

/// Whether `path` itself, not joined to any folder, is a file that can be read.
bool bExistFile(const std::string& path);
/// Replaces the file atomically. False, with the old file intact, when anything fails.
bool saveFile(const std::string& name, std::string_view bytes);
/// Nothing when the file is missing, unreadable or empty.
std::optional<std::string> loadFile(const std::string& name);

}  // namespace orvell::qvutils
