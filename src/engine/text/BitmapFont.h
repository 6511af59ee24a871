// Fonts whose letters are cut from a picture, described in the BMFont text format.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace orvell {

struct Glyph {
    /// In the picture, from its top left.
    Rect source;
    /// From the pen at the top of the line to the glyph's top left, y down.
    Vec2 offset;
    float advance = 0;
};

/// The content of a ".fnt" file.
struct FontMetrics {
    /// Nothing when the bytes are not a one-page font.
    static std::optional<FontMetrics> parse(std::string_view bytes);

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

    std::string picture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

struct BitmapFont {
    FontMetrics metrics;
    RefPtr<Texture> texture;
};

class FontCache {
public:
    /// Null, with a log line, when the font or its picture is missing or damaged.
    std::shared_ptr<const BitmapFont> load(const std::string& file);

private:
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> m_fonts;
};

/// The director's. Needs a view.
FontCache& fontCache();

}  // namespace orvell
