// What bitmap-font and system-font labels have in common.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orvell {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Anchored at its centre and white until it is given a colour. Its content size follows from its text,
/// which is laid out only when that size is asked for or the label is drawn.
class Label : public Node {
public:
    /// UTF-8; other bytes show as the replacement character. "\n" breaks the line.
    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    /// How lines sit against each other, or in the box.
    void setAlignment(TextAlign alignment);

    Size contentSize() const final;
    void draw(Renderer& renderer, const Affine& toWorld) final;

protected:
    Label(std::string text, TextAlign alignment);

    TextAlign alignment() const { return m_alignment; }
    void invalidateLayout() { m_laidOut = false; }

    /// Works out where the text goes, and gives its size.
    virtual Size layOut() const = 0;
    virtual void drawText(Renderer& renderer, const Affine& toWorld, Rgba color) = 0;

private:
    std::string m_text;
    TextAlign m_alignment;
    mutable bool m_laidOut = false;
    mutable Size m_size;
};

}  // namespace orvell
