// The game's languages and their text tables, assets/texts/<code>.json.
#pragma once

#include <optional>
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

bool isTranslated(Job& job, const Language& language);
/// The language's table, with English in place of whatever it lacks.
Json::Value readTexts(Job& job, const Language& language);

}  // namespace orvell::baker
