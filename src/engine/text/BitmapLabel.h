// Text in a bitmap font: cheap to change, so the label for scores and counters.
#pragma once

#include <memory>
#include <vector>

#include "engine/text/Label.h"

namespace orvell {

struct BitmapFont;

/// Lines break only at "\n". Characters that the font lacks are left out.
class BitmapLabel : public Label {
public:
    /// Null when the font is missing or damaged.
    static BitmapLabel* create(const std::string& fontFile, const std::string& text,
                               TextAlign alignment = TextAlign::Left);

    BitmapLabel(std::shared_ptr<const BitmapFont> font, const std::string& text, TextAlign alignment);

private:
    struct PlacedGlyph {
        Rect source;
        Rect target;
    };

    Size layOut() const override;
    float placeLine(std::u32string_view line, Vec2 topLeft, std::vector<PlacedGlyph>& glyphs) const;
    void drawText(Renderer& renderer, const Affine& toWorld, Rgba color) override;

    std::shared_ptr<const BitmapFont> m_font;
    mutable std::vector<PlacedGlyph> m_glyphs;
};

}  // namespace orvell
