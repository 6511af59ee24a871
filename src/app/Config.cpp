/*
 * Holds the one set of game settings, filled from a packaged JSON file and then open to overrides
 * from the host. Both sources go through applyMembers(), which finds each JSON name in a table of
 * member pointers and lets the read() overload for that member's type check and store the value. A
 * text is applied as a whole or not at all, and problems come back as a description. The settings
 * are created on first use, whether that is a read or an override.
 */
#include "app/Config.h"

#include <algorithm>
#include <limits>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace orvell {
namespace {

constexpr const char* kPackagedFile = "raw/settings.json";
constexpr int kWebServicePort = 33364;

// Ties a JSON name to the member that receives its value. A member of a new type needs another
// alternative here and a read() overload to match.
struct Member {
    std::string_view name;
    std::variant<std::string Config::*, std::uint8_t Config::*, decltype(Config::saveKey) Config::*,
                 decltype(Config::textureKey) Config::*>
        field;
};

// A name without a row here is refused, so each new setting needs one.
constexpr Member kMembers[] = {
    {"textureKey", &Config::textureKey},
    {"saveKey", &Config::saveKey},
    {"downloadListMask", &Config::downloadListMask},
    {"jsonCipherKey", &Config::jsonCipherKey},
    {"rewardHost", &Config::rewardHost},
    {"consentHost", &Config::consentHost},
    {"billingLogHost", &Config::billingLogHost},
    {"billingLogMask", &Config::billingLogMask},
    {"moreGamesUrl", &Config::moreGamesUrl},
    {"socialUrl", &Config::socialUrl},
    {"helpUrl", &Config::helpUrl},
    {"helpUrlKorean", &Config::helpUrlKorean},
    {"websiteUrl", &Config::websiteUrl},
    {"storePageUrl", &Config::storePageUrl},
    {"developerPageUrl", &Config::developerPageUrl},
    {"videoChannelUrl", &Config::videoChannelUrl},
    {"shareUrl", &Config::shareUrl},
};

std::optional<Config> s_config;

// Each read() gives nothing when the value fits, else what it should have been.

std::optional<std::string> read(const Json::Value& value, std::string& text) {
    if (!value.isString()) return "a text";
    text = json::asText(value);
    return std::nullopt;
}

template <std::unsigned_integral Number>
std::optional<std::string> read(const Json::Value& value, Number& number) {
    constexpr std::int64_t kMax = std::numeric_limits<Number>::max();
    // A value that is no integer becomes -1 and is refused along with the negatives. For an 8-bit
    // member 255 passes, while 256 is answered with "a whole number from 0 to 255".
    const std::int64_t given = value.isInt64() ? json::asInt64(value) : -1;
    if (given < 0 || given > kMax) return "a whole number from 0 to " + std::to_string(kMax);
    number = static_cast<Number>(given);
    return std::nullopt;
}

template <class Number, std::size_t Count>
std::optional<std::string> read(const Json::Value& value, std::array<Number, Count>& numbers) {
    const std::string list = formatText("a list of %zu numbers", Count);
    if (!value.isArray() || value.size() != Count) return list;
    for (std::size_t i = 0; i < Count; ++i) {
        const auto expected = read(json::element(value, static_cast<int>(i)), numbers[i]);
        // The messages nest: a bad entry in saveKey gives "a list of 3 numbers, each a whole
        // number from 0 to 255".
        if (expected) return list + ", each " + *expected;
    }
    return std::nullopt;
}

std::optional<std::string> applyMembers(std::string_view text, Config& target) {
    const std::optional<Json::Value> root = json::parseObject(text);
    if (!root) return "the settings are not a JSON object";

    // Changes go to a copy, since a later member may fail after earlier ones were stored. Members
    // that the text does not name keep their values.
    Config changed = target;
    for (const std::string& name : root->getMemberNames()) {
        const Member* member = std::ranges::find(kMembers, name, &Member::name);
        if (member == std::end(kMembers)) return "there is no setting called \"" + name + "\"";
        // The type of the member pointer selects the read() overload at compile time.
        const auto expected = std::visit(
            [&](auto field) { return read(json::member(*root, name), changed.*field); }, member->field);
        if (expected) return "the setting \"" + name + "\" must be " + *expected;
    }
    target = std::move(changed);
    return std::nullopt;
}

Config& currentConfig() {
    if (!s_config) {
        // A failure is only logged: loadConfig() creates the settings before it reads anything, so
        // the dereference below is valid even without a file.
        if (const auto problem = loadConfig()) logError("%s", problem->c_str());
    }
    return *s_config;
}

}  // namespace

const Config& config() {
    return currentConfig();
}

std::optional<std::string> loadConfig() {
    // Resets everything to the defaults, which stay in force if the file fails. Do not hold on to
    // texts obtained through config() across this call.
    s_config.emplace();
    const auto text =
        files::resourceExists(kPackagedFile) ? files::readResource(kPackagedFile) : std::nullopt;
    if (!text) return formatText("%s cannot be read", kPackagedFile);
    const auto problem = applyMembers(*text, *s_config);
    if (problem) return formatText("%s: %s", kPackagedFile, problem->c_str());
    return std::nullopt;
}

std::optional<std::string> overrideConfig(std::string_view text) {
    // currentConfig() loads the packaged file first if need be, so the overrides land on top of
    // it.
    return applyMembers(text, currentConfig());
}

std::string webServiceUrl(const std::string& host, std::string_view path) {
    // Also keeps host.back() below from being called on an empty text.
    if (host.empty()) return {};
    // The colons of an IPv6 address stand inside its brackets.
    const bool namesPort = host.find(':') != std::string::npos && host.back() != ']';
    const std::string port = namesPort ? "" : formatText(":%d", kWebServicePort);
    return "http://" + host + port + std::string(path);
}

}  // namespace orvell
