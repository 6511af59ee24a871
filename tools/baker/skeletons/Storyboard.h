// Turns a storyboard (docs/world-art.md) into a skeleton file (docs/resource-formats.md).
#pragma once

#include <json/value.h>

#include <set>
#include <string>

namespace orvell::baker {

/// Animations share their bones and slots, and the set-up pose shows nothing.
/// Throws when the storyboard is malformed or uses a picture that is not among `pictures`.
Json::Value compileStoryboard(const Json::Value& storyboard, const std::set<std::string>& pictures);

}  // namespace orvell::baker
