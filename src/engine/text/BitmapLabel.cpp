/*
 * Sets text in a bitmap font by placing one rectangle per glyph. Layout splits the text into
 * lines, measures them, then places them again with their alignment, leaving the glyphs in
 * m_glyphs for drawText. Glyph offsets count downwards from the top of the line while the label's
 * own coordinates count upwards, so placeLine turns them over.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

namespace orvell {
namespace {

std::vector<std::u32string> linesOf(const std::string& text) {
    // Starts with one line, so an empty text gives one empty line and "a\n" gives two.
    std::vector<std::u32string> lines(1);
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += character;
        }
    }
    return lines;
}

float indent(TextAlign alignment, float spareWidth) {
    if (alignment == TextAlign::Left) return 0;
    return alignment == TextAlign::Center ? spareWidth / 2 : spareWidth;
}

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& fontFile, const std::string& text, TextAlign alignment) {
    auto font = fontCache().load(fontFile);
    return font ? makeAutoreleased<BitmapLabel>(std::move(font), text, alignment) : nullptr;
}

BitmapLabel::BitmapLabel(std::shared_ptr<const BitmapFont> font, const std::string& text, TextAlign alignment)
    : Label(text, alignment), m_font(std::move(font)) {}

Size BitmapLabel::layOut() const {
    m_glyphs.clear();
    if (text().empty()) return {};

    const std::vector<std::u32string> lines = linesOf(text());
    Size size{0, m_font->metrics.lineHeight * static_cast<float>(lines.size())};
    std::vector<float> widths;
    widths.reserve(lines.size());
    for (const std::u32string& line : lines) {
        // This pass is for the widths alone: aligning any line needs the widest one, which is
        // known only after the last.
        widths.push_back(placeLine(line, {}, m_glyphs));
    }
    size.width = std::ranges::max(widths);

    // Again, now that the lines can be aligned.
    m_glyphs.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line hangs from the top edge. With two lines of height 20, the tops are at 40
        // and 20.
        const float top = size.height - m_font->metrics.lineHeight * static_cast<float>(i);
        placeLine(lines[i], {indent(alignment(), size.width - widths[i]), top}, m_glyphs);
    }
    return size;
}

/// Gives the line's width.
float BitmapLabel::placeLine(std::u32string_view line, Vec2 topLeft, std::vector<PlacedGlyph>& glyphs) const {
    const FontMetrics& metrics = m_font->metrics;
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const Glyph* glyph = metrics.glyph(character);
        // A skipped character does not become `previous`, so its neighbours are kerned as if they
        // touched.
        if (!glyph) continue;
        // The exchange gives the character before this one and stores this one for the next round;
        // at the start of a line that is 0.
        pen += metrics.kerning(std::exchange(previous, character), character);
        const auto [width, height] = glyph->source.size();
        // The target starts at its lower edge: a line top of 40, an offset of 3 and a height of 12
        // put it at y 25.
        glyphs.push_back(
            {glyph->source,
             {topLeft.x + pen + glyph->offset.x, topLeft.y - glyph->offset.y - height, width, height}});
        pen += glyph->advance;
    }
    return pen;
}

void BitmapLabel::drawText(Renderer& renderer, const Affine& toWorld, Rgba color) {
    // Label::draw has asked for the content size just before, so m_glyphs belongs to the present
    // text.
    for (const PlacedGlyph& glyph : m_glyphs) {
        renderer.drawImage({m_font->texture}, glyph.source, glyph.target, toWorld, color);
    }
}

}  // namespace orvell
