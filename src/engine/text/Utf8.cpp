/*
 * Repairs and decodes UTF-8 with GLib, so that callers get well-formed text whatever the bytes
 * were.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

#include <memory>

namespace orvell {

std::string repairUtf8(const std::string& text) {
    const std::unique_ptr<gchar, decltype(&g_free)> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    return valid.get();
}

std::u32string decodeUtf8(const std::string& text) {
    const std::string valid = repairUtf8(text);
    std::u32string characters;
    // A zero ends the loop only at the real end, as the repair replaces zeros inside the text.
    for (const char* next = valid.c_str(); *next; next = g_utf8_next_char(next)) {
        characters += static_cast<char32_t>(g_utf8_get_char(next));
    }
    return characters;
}

}  // namespace orvell
