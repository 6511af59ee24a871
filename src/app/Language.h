// The languages that the game is translated into, and how a device's language picks one.
#pragma once

#include <string>
#include <string_view>

namespace orvell {

struct Language {
    /// Names its folder of pictures.
    const char* folderName;
    /// Names its two text files.
    const char* textCode;

    std::string folder() const { return std::string("gfx/game/") + folderName; }
    /// `table` is "gm_string" or "string".
    std::string textFile(const std::string& table) const { return "raw/" + table + "_" + textCode + ".xml"; }
};

constexpr Language kEnglish{"en", "e"};

/// By the beginning of a text such as "ko_KR" or "zh-Hant-TW", in any letter case. English if there is no
/// better.
Language languageOf(std::string_view deviceLanguage);

}  // namespace orvell
