// A text shaped and broken into lines with the system's fonts.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/text/Label.h"

struct _PangoLayout;

namespace orvell {

/// Its coordinates are whole pixels from the top left of the first line, y down.
class TextLayout {
public:
    /// A `wrapWidth` of 0 leaves lines as long as they are. `language` may be empty.
    TextLayout(const std::string& text, float fontSize, float wrapWidth, TextAlign alignment,
               const std::string& language);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// Of the lines.
    Size size() const;
    /// All that the letters touch, with a clear margin. Accents and tails may reach outside the lines.
    Rect inkBounds() const;
    /// A part of the text, in white.
    Bitmap render(const Rect& area) const;

private:
    _PangoLayout* m_layout;
};

}  // namespace orvell
