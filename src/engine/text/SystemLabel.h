// Text in the system's fonts: any script, shaped and wrapped.
#pragma once

#include <memory>

#include "engine/text/Label.h"

namespace orvell {

class TextLayout;
class Texture;

/// A box with a width wraps the text, and one with a height too sets it smaller when it would not fit. A
/// side of 0 is as large as the text needs; an empty text needs nothing.
class SystemLabel : public Label {
public:
    /// `fontSize` is in design units.
    static SystemLabel* create(const std::string& text, float fontSize, Size box = {},
                               TextAlign alignment = TextAlign::Left,
                               VerticalAlign verticalAlignment = VerticalAlign::Top);

    /// The reader's language, such as "ja" or "zh_TW", which picks among the forms of characters that
    /// Chinese, Japanese and Korean share. For labels laid out from now on.
    static void setLanguage(const std::string& language);

    SystemLabel(const std::string& text, float fontSize, Size box, TextAlign alignment,
                VerticalAlign verticalAlignment);
    ~SystemLabel() override;

    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    Size box() const { return m_box; }
    void setBox(Size box);
    void setVerticalAlignment(VerticalAlign alignment) { m_verticalAlignment = alignment; }

private:
    Size layOut() const override;
    void drawText(Renderer& renderer, const Affine& toWorld, Rgba color) override;

    float m_fontSize;
    Size m_box;
    VerticalAlign m_verticalAlignment;
    mutable std::unique_ptr<TextLayout> m_layout;
    /// The layout's picture in horizontal bands, each made when it first comes on screen.
    mutable std::vector<RefPtr<Texture>> m_bands;
};

}  // namespace orvell
