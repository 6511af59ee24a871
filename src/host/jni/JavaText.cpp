/*
 * Converts texts between UTF-8 and UTF-16 one character at a time, with GLib to validate and
 * encode them. Characters from 0x10000 up are split into surrogate pairs on the way to Java and
 * joined again on the way back. Input that is no valid character turns into U+FFFD, and the rest
 * of the text is still converted.
 */
#include "host/jni/JavaText.h"

#include <glib.h>

#include <vector>

namespace orvell::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstAstral = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Clearing the low 10 bits leaves the kind: 0xD83D becomes 0xD800, a high surrogate.
bool isSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~kSurrogateMask) == kind;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    // GLib reports a zero byte as an error, so it is taken as a character here. Its error values
    // for broken or cut-off input are no valid characters and fail the check below.
    const char32_t character =
        text.front() == '\0' ? 0 : g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = g_unichar_validate(character);
    // After a bad byte only that byte is skipped, so reading can pick up at the very next one.
    text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    return valid ? character : kReplacement;
}

}  // namespace

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    // Room for one more, so that even an empty text has an address.
    units.reserve(text.size() + 1);
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character < kFirstAstral) {
            units.push_back(character);
        } else {
            // For U+1F600 the offset is 0xF600: its upper bits, 0x3D, give 0xD83D, and the lower
            // ten, 0x200, give 0xDE00.
            units.push_back(kHighSurrogate + ((character - kFirstAstral) >> kSurrogateBits));
            units.push_back(kLowSurrogate + (character & kSurrogateMask));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> fromJava(JNIEnv& env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env.GetStringLength(text);
    // With a closing 0, so that every unit has a successor to look at.
    std::vector<jchar> units(length + 1);
    env.GetStringRegion(text, 0, length, units.data());

    std::string result;
    for (jsize i = 0; i < length; ++i) {
        char32_t character = units[i];
        if (isSurrogate(character, kHighSurrogate) && isSurrogate(units[i + 1], kLowSurrogate)) {
            // The increment also steps over the low half, so the loop does not meet it again as a
            // stray.
            character = kFirstAstral + ((character & kSurrogateMask) << kSurrogateBits) +
                        (units[++i] & kSurrogateMask);
        }
        // GLib may write up to six bytes and adds no closing zero, so the returned length is what
        // counts.
        char bytes[6];
        result.append(bytes,
                      g_unichar_to_utf8(g_unichar_validate(character) ? character : kReplacement, bytes));
    }
    return result;
}

}  // namespace orvell::jni
