// The game's keys, masks, hosts and links: packaged as "raw/settings.json", and open to a host's overrides.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvell {

/// Each member has the same name in the file. An empty host or link makes no request.
struct Config {
    /// The key that the packaged sprite sheets were made with.
    std::array<std::uint32_t, 4> textureKey{};
    /// Scrambles the save and the profile. Files written with one key cannot be read with another.
    std::array<std::uint8_t, 3> saveKey{};
    /// Scrambles the list of downloaded images.
    std::uint8_t downloadListMask = 0;
    /// Sixteen decimal digits: the key of AppManager::makeJsonData.
    std::string jsonCipherKey;

    /// The reward and coupon service, as "host" or "host:port".
    std::string rewardHost;
    /// The server of the consent information page, in the same form.
    std::string consentHost;
    /// A dotted IPv4 address.
    std::string billingLogHost;
    std::uint8_t billingLogMask = 0;

    /// The JSON description of the maker's other games.
    std::string moreGamesUrl;
    std::string socialUrl;
    std::string helpUrl;
    std::string helpUrlKorean;
    std::string websiteUrl;
    /// Pages that a phone knows by itself, for hosts that do not.
    std::string storePageUrl;
    std::string developerPageUrl;
    std::string videoChannelUrl;
    std::string shareUrl;
};

/// The settings in force. The packaged file is read on first use, unless loadConfig() has done so.
const Config& config();

/// Reads the packaged file afresh, dropping any overrides. Gives what is wrong, or nothing when all is well.
/// The resource root must be set.
std::optional<std::string> loadConfig();

/// Replaces the members that the JSON object `text` names. An unknown or mistyped member changes nothing at
/// all and is described in the result. Hosts call this before launch.
std::optional<std::string> overrideConfig(std::string_view text);

/// "http://host:33364/path", with the host's own port if it names one. Empty when the host is.
std::string webServiceUrl(const std::string& host, std::string_view path);

}  // namespace orvell
