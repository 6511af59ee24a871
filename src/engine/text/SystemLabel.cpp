/*
 * Draws text through a TextLayout, shrinking the font when a box of fixed height is too low.
 * Layout settles the font size and drops the old pictures; drawing cuts the inked area into
 * horizontal bands and renders each one when it is first in view. The bands are kept until the
 * next layout, so later frames only draw them. They are white and take their colour at drawing, so
 * a new colour needs no new layout.
 */
#include "engine/text/SystemLabel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace orvell {
namespace {

constexpr float kBandHeight = 1024;
/// Text is not set smaller than this share of its size to fit a box; beyond that it overflows.
constexpr float kMinShrink = 0.6f;
constexpr float kShrinkStep = 2;

std::string& readerLanguage() {
    static std::string language;
    return language;
}

/// So that a centred label lies on whole pixels.
float roundUpToEven(float length) {
    // Half of an even length is whole: 7 becomes 8, and the centre lies at 4.
    return 2 * std::ceil(length / 2);
}

float topMargin(VerticalAlign alignment, float spareHeight) {
    if (alignment == VerticalAlign::Top) return 0;
    // Rounded down so that the text stays on whole pixels: 5 spare pixels put 2 above it.
    return alignment == VerticalAlign::Center ? std::floor(spareHeight / 2) : spareHeight;
}

}  // namespace

SystemLabel* SystemLabel::create(const std::string& text, float fontSize, Size box, TextAlign alignment,
                                 VerticalAlign verticalAlignment) {
    return makeAutoreleased<SystemLabel>(text, fontSize, box, alignment, verticalAlignment);
}

void SystemLabel::setLanguage(const std::string& language) {
    readerLanguage() = language;
}

SystemLabel::SystemLabel(const std::string& text, float fontSize, Size box, TextAlign alignment,
                         VerticalAlign verticalAlignment)
    : Label(text, alignment), m_fontSize(fontSize), m_box(box), m_verticalAlignment(verticalAlignment) {}

SystemLabel::~SystemLabel() = default;

void SystemLabel::setFontSize(float size) {
    if (size != std::exchange(m_fontSize, size)) invalidateLayout();
}

void SystemLabel::setBox(Size box) {
    if (box != std::exchange(m_box, box)) invalidateLayout();
}

Size SystemLabel::layOut() const {
    m_bands.clear();
    m_layout.reset();
    if (text().empty()) return {std::max(m_box.width, 0.0f), std::max(m_box.height, 0.0f)};

    // Tries ever smaller sizes until the letters fit or the next step would fall below the limit.
    // From 24 the limit is 14.4, so 16 is the last size tried, and it is kept even if it is too
    // high.
    for (float fontSize = m_fontSize;; fontSize -= kShrinkStep) {
        m_layout = std::make_unique<TextLayout>(text(), fontSize, m_box.width, alignment(), readerLanguage());
        // The letters count rather than their lines, which have generous room above and below.
        const bool fits = m_box.height <= 0 || m_layout->inkBounds().height <= m_box.height;
        if (fits || fontSize - kShrinkStep < m_fontSize * kMinShrink) break;
    }
    const Size size = m_layout->size();
    return {m_box.width > 0 ? m_box.width : roundUpToEven(size.width),
            m_box.height > 0 ? m_box.height : roundUpToEven(size.height)};
}

void SystemLabel::drawText(Renderer& renderer, const Affine& toWorld, Rgba color) {
    // An empty text in a box with a height still has a size to draw, but no layout.
    if (!m_layout) return;
    const float height = contentSize().height;
    const float top = height - topMargin(m_verticalAlignment, height - m_layout->size().height);
    const Rect ink = m_layout->inkBounds();
    const float width = std::min<float>(ink.width, Bitmap::kMaxSide);

    // An ink height of 2500 makes three bands, of 1024, 1024 and 452. Bands made in earlier frames
    // survive the resize, as their number changes only with the layout.
    m_bands.resize(static_cast<std::size_t>(std::ceil(ink.height / kBandHeight)));
    float y = ink.y;
    for (RefPtr<Texture>& band : m_bands) {
        const Rect area{ink.x, y, width, std::min(kBandHeight, ink.maxY() - y)};
        // The layout counts y downwards and the label upwards, so a band's lower edge in the
        // layout becomes the target's origin.
        const Rect target{area.x, top - area.maxY(), area.width, area.height};
        // Must come before the skip below, or the bands after a hidden one would repeat its area.
        y += kBandHeight;
        if (!renderer.isInView(toWorld.boundsOf(target))) continue;
        if (!band) band = Texture::create(m_layout->render(area));
        renderer.drawImage({band}, Rect::ofSize(area.size()), target, toWorld, color);
    }
}

}  // namespace orvell
