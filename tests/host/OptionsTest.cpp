// What the desktop program takes from the user's environment.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/desktop/Options.h"

namespace orvell {
namespace {

// LC_ALL goes before LC_MESSAGES and that before LANG; an empty value passes the choice on. What
// follows a dot or an @ is cut off. The C locale counts as a choice, so LANG is not consulted and
// English without a country results.
TEST(Options, TheLanguageAndTheCountryFollowTheLocale) {
    const struct {
        const char *all, *messages, *lang;
        const char *language, *country;
    } cases[] = {
        {"", "", "de_AT.UTF-8", "de_AT", "AT"},
        {"", "fr_FR@euro", "en_US.UTF-8", "fr_FR", "FR"},
        {"ko_KR.UTF-8", "fr_FR", "en_US.UTF-8", "ko_KR", "KR"},
        {"C.UTF-8", "", "de_AT.UTF-8", "en", ""},
        {"", "", "", "en", ""},
    };
    for (const auto& [all, messages, lang, language, country] : cases) {
        // The 1 overwrites what the previous case set.
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        Options options;
        applyUserDefaults(options);
        EXPECT_EQ(options.language, language);
        EXPECT_EQ(options.country, country) << language;
    }
}

}  // namespace
}  // namespace orvell
