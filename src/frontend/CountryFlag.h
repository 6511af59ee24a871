// The flag shown beside a player's name, in the lobby and on the play screen.
#pragma once

#include <string>

namespace orvell {

class Sprite;

constexpr const char* kBlankFlag = "country/none.webp";

/// The picture file of a country code in either letter case. The code may come from the opponent: anything
/// but two ASCII letters that we have a flag for gives the blank flag.
std::string flagPictureFor(const std::string& country);

/// A new sprite of that picture. Never null.
Sprite* createFlagSprite(const std::string& country);

}  // namespace orvell
