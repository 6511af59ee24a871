/*
 * Shows a short text on a rounded plate in the director's overlay, where an action sequence fades
 * it in, holds it, fades it out and removes it. The toast measures its label and works out the
 * plate's outline once, when it is made. Each change of opacity then redraws the plate from that
 * outline.
 */
#include "host/desktop/services/Toast.h"

#include <algorithm>

#include "app/AppManager.h"
#include "engine/core/Log.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scene/Director.h"
#include "engine/text/SystemLabel.h"

namespace orvell {
namespace {

constexpr float kShortSeconds = 2.2f;
constexpr float kLongSeconds = 4;
constexpr float kFadeSeconds = 0.2f;

constexpr float kFontSize = 28;
constexpr float kMaxTextWidth = 580;
constexpr Vec2 kPadding{32, 18};
constexpr float kCornerRadius = 30;
constexpr float kRimWidth = 3;
/// Between the top bars and the popups, so that it hides no button that is waiting for an answer.
constexpr float kTopEdge = 1010;
constexpr Rgb kFill{10, 40, 48};
constexpr Rgb kRim{226, 186, 96};

/// The outline of a box around the origin.
std::vector<Vec2> roundedBox(Vec2 halfSize, float radius) {
    // Each corner runs from its start to 90 degrees further, both ends included, which makes 10
    // points a corner and 40 in all. The quadrants are listed counterclockwise to match the
    // growing start angle, and the straight sides are the gaps between one corner's last point and
    // the next one's first.
    constexpr int kDegreesPerSide = 10;
    constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> corners;
    int start = 0;
    for (const Vec2 sign : kQuadrants) {
        const Vec2 center{sign.x * (halfSize.x - radius), sign.y * (halfSize.y - radius)};
        for (int degrees = start; degrees <= start + 90; degrees += kDegreesPerSide) {
            const float angle = degreesToRadians(degrees);
            corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        start += 90;
    }
    return corners;
}

/// A label on a plate, which fade as one.
class Toast : public DrawNode {
public:
    explicit Toast(const std::string& text)
        : m_label(SystemLabel::create(text, kFontSize, {}, TextAlign::Center)) {
        // Only a text wider than the limit gets a box, so a short one keeps a plate of its own
        // width. This has to come before the size is read for the outline.
        if (m_label->contentSize().width > kMaxTextWidth) m_label->setBox({kMaxTextWidth, 0});
        addChild(m_label);
        const Vec2 halfSize = m_label->contentSize().center() + kPadding;
        // A radius above half the height would make the corners overlap. With 18 of padding, a
        // label 20 high has a half height of 28, which then replaces the radius of 30.
        m_outline = roundedBox(halfSize, std::min(kCornerRadius, halfSize.y));
        setPosition(director().designSize().width / 2, kTopEdge - halfSize.y);
    }

    void setOpacity(std::uint8_t opacity) override {
        DrawNode::setOpacity(opacity);
        m_label->setOpacity(opacity);
        // The colours are drawn with their opacity in them, so the old plate must go before the
        // new one is drawn, or the two would pile up.
        clear();
        drawPolygon(m_outline, Rgba::of(kFill, opacity), kRimWidth, Rgba::of(kRim, opacity));
    }

private:
    SystemLabel* m_label;
    std::vector<Vec2> m_outline;
};

}  // namespace

void showToast(const std::string& text, ToastLength length) {
    if (text.empty()) return;
    logInfo("toast: %s", text.c_str());
    Toast* toast = makeAutoreleased<Toast>(text);
    // Besides hiding the toast for the start of the fade, this draws the plate for the first time;
    // the constructor only prepares its outline.
    toast->setOpacity(0);

    using namespace actions;
    // This is the time between the fades: a short toast lasts 0.2 + 2.2 + 0.2 = 2.6 seconds in
    // all, a long one 4.4.
    const float seconds = length == ToastLength::Long ? kLongSeconds : kShortSeconds;
    toast->runAction(
        sequence(fadeTo(kFadeSeconds, kOpaque), delay(seconds), fadeTo(kFadeSeconds, 0), removeSelf()));
    director().overlay().removeAllChildren();
    director().overlay().addChild(toast);
}

std::string hostText(const std::string& name) {
    return appManager().getMultilineText("host_" + name);
}

}  // namespace orvell
