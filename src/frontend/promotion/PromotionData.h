// The conventions of promotion data: absent values, "|" lists, country filters and picture files.
#pragma once

#include <optional>
#include <string>

namespace orvell {

/// Stands for a value that was left out.
constexpr const char* kAbsentValue = "empty";

/// The text is empty, or says so in either letter case.
bool isAbsent(const std::string& value);

/// Whether a "|" list of store ids names this one, in either letter case.
bool listsPackage(const std::string& list, const std::string& package);

/// Whether a game is shown in `country`, given its "|" lists of countries. A list that is absent or "all"
/// does not restrict; an allow list overrules the deny list; without a country any restriction hides the
/// game.
bool isShownInCountry(const std::string& country, const std::string& allowList, const std::string& denyList);

/// Where the picture at `address` is kept: in the writable folder, under the address's last segment.
/// Nothing when that segment is not a plain file name.
std::optional<std::string> localPicturePath(const std::string& address);

}  // namespace orvell
