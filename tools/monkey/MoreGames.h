// A more-games page that needs no server.
#pragma once

#include <string>

namespace orvell::monkey {

/// Puts a page's pictures into the running game's data folder, and gives the description that names them.
std::string prepareMoreGames();
/// Hands the game a description as if it had just been downloaded.
void deliverMoreGames(const std::string& description);

}  // namespace orvell::monkey
