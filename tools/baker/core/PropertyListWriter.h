// Writes XML property lists.
#pragma once

#include <json/value.h>

#include <string>

namespace orvell::baker {

/// Objects become dictionaries, arrays arrays, and the rest strings, numbers and booleans.
std::string toPropertyList(const Json::Value& root);

}  // namespace orvell::baker
