/*
 * Turns the command line into Options and fills the gaps from the environment. parseOptions
 * declares the options to CLI11 and turns what its parser throws into an exit code. Sizes and room
 * addresses go through parseSize and parseRoom, whose ValidationError ends in the same one-line
 * complaint as other bad usage. applyUserDefaults is a separate, later step that touches only the
 * data folder, country and language, and only where they are still empty.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace orvell {
namespace {

constexpr int kBadUsageExitCode = 2;
constexpr int kMinSide = 90;
constexpr int kMaxPort = 65535;
constexpr const char* kProgramName = "orvell-cascade";

std::optional<int> parseNumber(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text has to be the number, because from_chars stops quietly at the first character
    // that does not fit. "", "12a", "+5" and a value too large for an int all give nothing.
    if (error != std::errc() || end != text.end() || value < least || value > most) return std::nullopt;
    return value;
}

Size parseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    // The text is split at the first x, so "540x960x2" leaves "960x2" as the height and is
    // refused. "80x960" is refused because 80 is below kMinSide.
    if (cross != std::string::npos) {
        const auto width = parseNumber(text.substr(0, cross), kMinSide, Bitmap::kMaxSide);
        const auto height = parseNumber(text.substr(cross + 1), kMinSide, Bitmap::kMaxSide);
        if (width && height) return {static_cast<float>(*width), static_cast<float>(*height)};
    }
    throw CLI::ValidationError("--size", formatText("give WIDTHxHEIGHT, each from %d to %d, such as 540x960",
                                                    kMinSide, Bitmap::kMaxSide));
}

RoomAddress parseRoom(const std::string& text) {
    // Searching from the end keeps colons within the host: "::1:47130" gives host "::1" and port
    // 47130. A colon at the very start would leave no host, so ":47130" is refused.
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos && colon > 0) {
        if (const auto port = parseNumber(text.substr(colon + 1), 1, kMaxPort)) {
            return {text.substr(0, colon), static_cast<std::uint16_t>(*port)};
        }
    }
    throw CLI::ValidationError("--room", "give HOST:PORT, such as 192.168.1.20:47130");
}

// The app keeps references to the fields of options and writes them while parsing, so options must
// outlive the call to parse.
void declareOptions(CLI::App& app, Options& options, Program program) {
    const bool isDriver = program == Program::Driver;
    app.add_option("--data-dir", options.dataDir, "Where saves and settings are kept")->option_text("DIR");
    app.add_option("--config", options.configFile, "A JSON file whose members replace the packaged settings")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_option("--language", options.language, "The language, if not your locale's")
        ->option_text("ko_KR");
    app.add_option("--country", options.country, "The country, if not your locale's")->option_text("KR");
    app.add_option("--name", options.playerName, "Your name in versus games")->option_text("NAME");
    app.add_option_function<std::string>(
           "--room", [&](const std::string& text) { options.room = parseRoom(text); },
           "Where two players meet (127.0.0.1:47130)")
        ->option_text("HOST:PORT");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           isDriver ? "The frame's size (720x1280)" : "The window's size")
        ->option_text("WxH");
    app.add_flag("--verbose", options.verbose, "Log what the game asks of its host");
    app.set_version_flag("--version", "Orvell Cascade " ORVELL_VERSION);
    // The game program stops here. The driver's options are unknown to it, and giving one is a
    // usage error.
    if (!isDriver) return;
    app.add_option("--overlay", options.overlayDir, "Resources found here win over the packaged ones")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_flag("--realtime", options.realtime, "Steps follow the wall clock, between commands too");
}

/// The XDG data directory. SDL's own look-up would create the folder even when it is not wanted.
std::string userDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts. A relative one is passed over in favour of HOME.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + kProgramName;
    const char* home = std::getenv("HOME");
    // With no usable variable the result is empty, which DesktopHost::openDataFolder turns down
    // with a message.
    return home && *home ? std::string(home) + "/.local/share/" + kProgramName : std::string();
}

/// Such as "de_AT"; "en" when the user has no preference. SDL's own look-up overlooks the two that outrank
/// LANG.
std::string userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Cuts off the encoding and the modifier: "de_AT.UTF-8" becomes "de_AT".
        const std::string language(value, std::strcspn(value, ".@"));
        if (language != "C" && language != "POSIX") return language;
        // The first variable that is set decides, even when it names no language. LC_ALL=C with
        // LANG=de_DE gives "en".
        break;
    }
    return "en";
}

std::string countryOf(const std::string& language) {
    constexpr std::size_t kCodeLength = 2;
    const std::size_t separator = language.find('_');
    // "de_AT" gives "AT". A language without a separator, such as "en", gives no country.
    return separator == std::string::npos ? std::string() : language.substr(separator + 1, kCodeLength);
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv, Program program) {
    const bool isDriver = program == Program::Driver;
    CLI::App app(isDriver ? "Runs Orvell Cascade off-screen, one command a line from standard input."
                          : "Orvell Cascade, a ball-chain shooter. Aim with the mouse; Esc goes back.",
                 isDriver ? "orvell-drive" : kProgramName);
    Options options;
    declareOptions(app, options, program);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws for --help and --version too. Success derives from Error, so it has to be
        // caught first, or a request for help would be reported as bad usage.
        return app.exit(request);
    } catch (const CLI::Error& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (see --help)\n";
        return kBadUsageExitCode;
    }
    return options;
}

void applyUserDefaults(Options& options) {
    if (options.dataDir.empty()) options.dataDir = userDataFolder();
    // Taken from the locale and not from --language: with --language ko_KR under a de_AT locale
    // the country is still "AT".
    if (options.country.empty()) options.country = countryOf(userLanguage());
    if (options.language.empty()) options.language = userLanguage();
}

}  // namespace orvell
