/*
 * Reads fonts in the BMFont text format and caches them by file name. Each line is split into a
 * tag and its fields, FontMetrics::parse gathers these into glyphs and kernings, and readFont then
 * loads the picture and checks that the glyphs lie within it. The cache hands out shared pointers
 * to constant fonts, so labels with the same font file share one copy.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

/// Takes the text up to the first of `ends` off the front of `rest`, and that character too.
std::string_view takeUntil(std::string_view& rest, std::string_view ends) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(ends));
    // Without a match the whole rest was taken, and the minimum keeps the extra 1 for the end
    // character from running past the end.
    rest.remove_prefix(std::min(rest.size(), taken.size() + 1));
    return taken;
}

/// A line of the form `tag name=value name="value"`.
class FontLine {
public:
    // Tag and fields are views into the caller's bytes, so a FontLine must not outlive them.
    explicit FontLine(std::string_view line) : m_tag(takeUntil(line, " ")) {
        while (!line.empty()) {
            const std::string_view name = takeUntil(line, "= ");
            // Repeated spaces, and the space after a closing quote, give empty names.
            if (name.empty()) continue;
            const bool quoted = line.starts_with('"');
            if (quoted) line.remove_prefix(1);
            // A quoted value runs to its closing quote and may hold spaces: face="My Font" gives
            // My Font.
            m_fields[name] = takeUntil(line, quoted ? "\"" : " ");
        }
    }

    std::string_view tag() const { return m_tag; }
    std::string_view text(std::string_view name) { return m_fields[name]; }
    /// False once a number was asked for that the line does not have.
    bool isSound() const { return m_sound; }

    int integer(std::string_view name) {
        const std::string_view digits = text(name);
        int value = 0;
        // A missing field is an empty text, which fails here like one that is no number or too
        // large for an int. The caller gets 0 and learns of the failure from isSound(), so a line
        // can be read whole and checked once.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
            m_sound = false;
        }
        return value;
    }
    float length(std::string_view name) { return static_cast<float>(integer(name)); }
    char32_t character(std::string_view name) { return static_cast<char32_t>(integer(name)); }

private:
    std::string_view m_tag;
    std::map<std::string_view, std::string_view> m_fields;
    bool m_sound = true;
};

std::optional<BitmapFont> readFont(const std::string& file) {
    const auto bytes = files::readResource(file);
    if (!bytes) return std::nullopt;
    auto metrics = FontMetrics::parse(*bytes);
    if (metrics) {
        Texture* texture = textureCache().load(besideFile(file, metrics->picture));
        if (!texture) return std::nullopt;
        const auto fits = [texture](const auto& entry) {
            return isRegionOf(entry.second.source, texture->size());
        };
        if (std::ranges::all_of(metrics->glyphs, fits)) return BitmapFont{std::move(*metrics), texture};
    }
    logError("%s: the font is damaged", file.c_str());
    return std::nullopt;
}

}  // namespace

std::optional<FontMetrics> FontMetrics::parse(std::string_view bytes) {
    FontMetrics font;
    int glyphsToCome = 0;
    while (!bytes.empty()) {
        // Ends at either character, so "\r\n" yields an extra empty line, whose empty tag matches
        // no branch below.
        FontLine line(takeUntil(bytes, "\r\n"));
        if (line.tag() == "common") {
            font.lineHeight = line.length("lineHeight");
        } else if (line.tag() == "page") {
            // Glyphs carry no page number here, so a second picture could not be told from the
            // first.
            if (!font.picture.empty()) return std::nullopt;
            font.picture = line.text("file");
        } else if (line.tag() == "chars") {
            glyphsToCome = line.integer("count");
        } else if (line.tag() == "char") {
            font.glyphs[line.character("id")] = {
                {line.length("x"), line.length("y"), line.length("width"), line.length("height")},
                {line.length("xoffset"), line.length("yoffset")},
                line.length("xadvance")};
            // Counts down from the announced number to notice a file that was cut short: a count
            // of 3 followed by two glyphs leaves 1, and the font is refused. Glyphs beyond the
            // count are accepted.
            if (glyphsToCome > 0) --glyphsToCome;
        } else if (line.tag() == "kerning") {
            font.kernings[{line.character("first"), line.character("second")}] = line.length("amount");
        }
        if (!line.isSound()) return std::nullopt;
    }
    if (font.lineHeight <= 0 || font.picture.empty() || font.glyphs.empty() || glyphsToCome != 0) {
        return std::nullopt;
    }
    return font;
}

const Glyph* FontMetrics::glyph(char32_t character) const {
    const auto entry = glyphs.find(character);
    return entry == glyphs.end() ? nullptr : &entry->second;
}

float FontMetrics::kerning(char32_t first, char32_t second) const {
    const auto entry = kernings.find({first, second});
    return entry == kernings.end() ? 0 : entry->second;
}

std::shared_ptr<const BitmapFont> FontCache::load(const std::string& file) {
    // The entry is created even when loading fails, but stays null, so the next call tries the
    // file again.
    std::shared_ptr<const BitmapFont>& cached = m_fonts[file];
    if (cached) return cached;
    if (auto font = readFont(file)) cached = std::make_shared<const BitmapFont>(std::move(*font));
    return cached;
}

FontCache& fontCache() {
    return director().renderer().fonts();
}

}  // namespace orvell
