/*
 * Maps a country code to a flag picture and to a sprite of it, lowercasing first so that "KR"
 * finds country/kr.webp.
 */
#include "frontend/CountryFlag.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "frontend/Widgets.h"
#include "toolkit/util/Text.h"

namespace orvell {

std::string flagPictureFor(const std::string& country) {
    std::string code = country;
    qvutils::xstrlor(code);
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    // Checked before the path is built, so slashes or dots in the code never reach it.
    if (code.size() != 2 || !std::ranges::all_of(code, isLetter)) return kBlankFlag;

    std::string picture = "country/" + code + ".webp";
    return files::resourceExists(picture) ? picture : kBlankFlag;
}

Sprite* createFlagSprite(const std::string& country) {
    return pictureFromFile(flagPictureFor(country));
}

}  // namespace orvell
