// The command line of the desktop program and of the driver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace orvell {

struct RoomAddress {
    std::string host = "127.0.0.1";
    std::uint16_t port = 47130;
};

struct Options {
    /// Empty means the user's data directory.
    std::string dataDir;
    std::string configFile;
    /// Empty means the user's locale.
    std::string language;
    std::string country;
    std::string playerName = "Player";
    RoomAddress room;
    std::optional<Size> size;
    bool verbose = false;

    // The driver's own.
    std::string overlayDir;
    bool realtime = false;
};

enum class Program { Game, Driver };

/// The options, or the exit code after help, the version or a one-line complaint has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv, Program program);

/// Fills in the data folder, language and country that were not given.
void applyUserDefaults(Options& options);

}  // namespace orvell
