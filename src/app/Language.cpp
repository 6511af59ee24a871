/*
 * Finds the game's language by trying a table of prefixes from top to bottom. Order matters only
 * for Chinese: the narrow prefixes stand above plain "zh", which would otherwise catch them all.
 * "zh-Hant-TW" stops at "zh-hant" and gives "zh_tw", while "zh-CN" falls through to "zh" and gives
 * "zh_cn".
 */
#include "app/Language.h"

#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr Language kTraditionalChinese{"zh_tw", "zh_tw"};
// Shared by two rules, since a device may report Indonesian as "in" or "id".
constexpr Language kIndonesian{"in", "in"};

/// The first prefix that matches decides.
constexpr struct {
    const char* prefix;
    Language language;
} kLanguageRules[] = {
    {"ko", {"kor", "k"}},
    {"ja", {"ja", "j"}},
    {"zh_TW", kTraditionalChinese},
    {"zh_HK", kTraditionalChinese},
    {"zh-hant", kTraditionalChinese},
    {"zh-hk", kTraditionalChinese},
    {"zh", {"zh_cn", "zh_cn"}},
    {"es", {"es", "es"}},
    {"ru", {"ru", "ru"}},
    {"pt", {"pt", "pt"}},
    {"de", {"de", "de"}},
    {"fr", {"fr", "fr"}},
    {"it", {"it", "it"}},
    {"th", {"th", "th"}},
    {"in", kIndonesian},
    {"id", kIndonesian},
    {"vi", {"vi", "vi"}},
    {"hi", {"hi", "hi"}},
    {"tr", {"tr", "tr"}},
};

}  // namespace

Language languageOf(std::string_view deviceLanguage) {
    for (const auto& rule : kLanguageRules) {
        if (qvutils::istartsWith(deviceLanguage, rule.prefix)) return rule.language;
    }
    return kEnglish;
}

}  // namespace orvell
