// A panel that slides in from the side of the menu, and can be swiped back out.
#pragma once

#include <cstdint>

#include "toolkit/ui/TouchSprite.h"

namespace orvell {

/// The panel is itself a button, so that touches on it reach followSwipe() and nothing behind it.
class SidePanel : public TouchSprite {
public:
    enum class Side { Left, Right };

    /// It starts closed.
    static SidePanel* create(Side side, ClickCallback onTouch);

    /// `onEnd` runs when the slide is over, and is expected to call settleOpen() or settleClosed().
    void slideIn(Callback<void()> onEnd);
    void slideOut(Callback<void()> onEnd);
    /// Both cut a slide short.
    void settleOpen();
    void settleClosed();

    /// A panel counts as open until it has slid all the way out.
    bool isOpen() const { return m_open; }
    bool isMoving() const { return m_moving; }
    bool isAway() const { return !m_open && !m_moving; }

    /// Lets the open panel trail the finger. True when a release completes a swipe that should close it.
    bool followSwipe(const Touch& touch, tagCLICK_EVENT_ID phase);
    void snapBack() { setPositionX(m_openX); }

private:
    void slide(float fromX, float toX, Callback<void()> onEnd);
    void settle(bool open);

    float m_openX = 0;
    float m_closedX = 0;
    bool m_open = false;
    bool m_moving = false;
    std::int64_t m_touchBeganTime = 0;
};

}  // namespace orvell
