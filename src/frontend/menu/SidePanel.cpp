/*
 * Slides a panel between an open place on screen and a closed one just outside it, and judges
 * swipes meant to push it back. create() fixes both x positions, slide() runs the move, and
 * settle() ends it by setting flags, visibility and position together. A finished slide stays
 * marked as moving until its callback settles the panel.
 */
#include "frontend/menu/SidePanel.h"

#include "app/AppManager.h"
#include "frontend/Widgets.h"

namespace orvell {
namespace {

constexpr float kPanelWidth = 489;
constexpr float kSlideSeconds = 0.25f;

/// A swipe is longer than this, and no slower than that.
constexpr float kSwipeDistance = 70;
constexpr std::int64_t kSwipeMilliseconds = 499;
/// How much of the finger's travel the panel follows.
constexpr float kTrailRatio = 0.3f;

}  // namespace

SidePanel* SidePanel::create(Side side, ClickCallback onTouch) {
    const bool left = side == Side::Left;
    Sprite* picture = pictureFromFrame("menu/side_option_bg_l.webp");
    picture->setFlippedX(!left);

    auto* panel = makeAutoreleased<SidePanel>();
    panel->initWithNormalSprite(picture, nullptr, nullptr, std::move(onTouch));
    panel->setAnchor(kAnchorBottomLeft);
    // The left panel opens at 0 and closes at -489. settleClosed() below reads m_closedX, so both
    // must be set first.
    panel->m_openX = left ? 0 : kScreenSize.width - kPanelWidth;
    panel->m_closedX = left ? -kPanelWidth : kScreenSize.width;
    panel->settleClosed();
    return panel;
}

void SidePanel::slideIn(Callback<void()> onEnd) {
    slide(m_closedX, m_openX, std::move(onEnd));
}

void SidePanel::slideOut(Callback<void()> onEnd) {
    slide(m_openX, m_closedX, std::move(onEnd));
}

void SidePanel::slide(float fromX, float toX, Callback<void()> onEnd) {
    using namespace actions;
    m_moving = true;
    setVisible(true);
    setPositionX(fromX);
    stopAllActions();
    runAction(sequence(moveTo(kSlideSeconds, {toX, 0}), delay(0.01f), call(std::move(onEnd))));
}

void SidePanel::settleOpen() {
    settle(true);
}

void SidePanel::settleClosed() {
    settle(false);
}

void SidePanel::settle(bool open) {
    stopAllActions();
    m_open = open;
    m_moving = false;
    setVisible(open);
    setPositionX(open ? m_openX : m_closedX);
}

bool SidePanel::followSwipe(const Touch& touch, tagCLICK_EVENT_ID phase) {
    const float travel = touch.location().x - touch.startLocation().x;
    // Movement towards the closed side is made positive: on the left panel a travel of -80 becomes
    // 80, which passes 70.
    const bool farEnough = (m_closedX > m_openX ? travel : -travel) > kSwipeDistance;
    const std::int64_t now = appManager().m_curTimeMs;

    switch (phase) {
        case CLICK_BEGAN: m_touchBeganTime = now; break;
        case CLICK_MOVED:
            if (farEnough) setPositionX(m_openX + travel * kTrailRatio);
            break;
        // The panel returns to its open place even when the swipe counts, so a following
        // slideOut() starts from there without a jump.
        case CLICK_ENDED: snapBack(); return farEnough && now - m_touchBeganTime <= kSwipeMilliseconds;
    }
    return false;
}

}  // namespace orvell
