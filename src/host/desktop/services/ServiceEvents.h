// The texts of the events that a game service sends to the game.
#pragma once

#include <string>

#include "engine/core/Json.h"

namespace orvell::service_events {

/// The good outcome of "googlelogin" or "googlelogout".
std::string succeeded(const std::string& command);
/// A room or service event called `name`, with the members of `fields`.
std::string setData(const std::string& name, Json::Value fields = Json::objectValue);
/// Something that the opponent said. Whatever the text is, it cannot pass for another kind of event.
std::string peerMessage(const std::string& text);

}  // namespace orvell::service_events
