/*
 * Puts off layout until a size is needed and remembers the result; setters that change the text or
 * alignment only mark it stale.
 */
#include "engine/text/Label.h"

namespace orvell {

Label::Label(std::string text, TextAlign alignment) : m_text(std::move(text)), m_alignment(alignment) {
    setAnchor(kAnchorCenter);
}

void Label::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    invalidateLayout();
}

void Label::setAlignment(TextAlign alignment) {
    if (alignment != std::exchange(m_alignment, alignment)) invalidateLayout();
}

Size Label::contentSize() const {
    if (!std::exchange(m_laidOut, true)) m_size = layOut();
    return m_size;
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    // Asking for the size also runs any pending layout, which drawText relies on.
    if (opacity() > 0 && contentSize().height > 0) drawText(renderer, toWorld, Rgba::of(color(), opacity()));
}

}  // namespace orvell
