// The game's languages and their text tables, assets/texts/<code>.json.
#pragma once

#include <span>

#include "baker/core/Job.h"

namespace orvell::baker {

struct Language {
    const char* code;        ///< names the text table, and tells the shaper which letter forms to use
    const char* fileSuffix;  ///< as in raw/string_<suffix>.xml
    const char* folder;      ///< of its pictures, below gfx/game/

    Path pictureFolder() const { return Path("gfx/game") / folder; }
    Path textTable() const { return Path("texts") / (std::string(code) + ".json"); }
};

/// English first.
std::span<const Language> languages();
inline const Language& english() {
    return languages().front();
}

/// The language's table. Throws unless it has a text for exactly the keys that English has.
Json::Value readTexts(Job& job, const Language& language);

}  // namespace orvell::baker
