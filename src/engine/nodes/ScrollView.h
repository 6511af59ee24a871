// A window onto larger content that can be dragged and flung, with a bounce at the ends and a scroll bar.
#pragma once

#include <deque>

#include "engine/core/Callback.h"
#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace orvell {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

enum class ScrollEvent {
    /// By a finger, a fling or code.
    ContentMoved = 9,
    /// A fling or a bounce came to rest.
    AutoScrollEnded = 12,
};

struct ScrollBarStyle {
    float width = 6;
    /// From the view's edges.
    float margin = 5;
    Rgba color{255, 255, 255, 128};
    /// Fades out while the content rests.
    bool autoHide = true;
};

/// The view is its content size large and anchored at (0, 0). Children are added to the inner container,
/// and are found and removed there. It sees touches before they do and never keeps one from them, so a drag
/// that starts on a button scrolls.
class ScrollView : public Node {
public:
    static ScrollView* create() { return makeInitialized<ScrollView>(); }

    ScrollView();

    using Node::addChild;
    void addChild(Node* child, int zOrder) override;

    // --- The content

    Node* innerContainer() const { return m_inner; }
    Size innerContainerSize() const { return m_inner->contentSize(); }
    /// Leaves the position alone.
    void setInnerContainerSize(Size size) { m_inner->setContentSize(size); }
    /// The content's lower-left corner in the view: y runs from 0 (the bottom shows) down to the view's
    /// height less the content's (the top shows). Setting it does not clamp.
    Vec2 innerContainerPosition() const { return m_inner->position(); }
    void setInnerContainerPosition(Vec2 position);

    // --- Behaviour

    /// Vertical at first. With None, no finger moves the content.
    ScrollDirection direction() const { return m_direction; }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    /// Lets the content be pulled past its ends and spring back. Off at first.
    void setBounceEnabled(bool enabled) { m_bounces = enabled; }
    void setScrollBar(const ScrollBarStyle& style) { m_barStyle = style; }
    /// The callback's first argument is the view.
    void setEventCallback(Callback<void(Ref*, ScrollEvent)> callback) { m_onEvent = std::move(callback); }

    bool isAutoScrolling() const { return m_autoScrolling; }
    /// Reports no event.
    void stopAutoScroll();

    // --- Touches

    /// Switches the view's own listener; a subclass with another one calls the four handlers itself.
    void setTouchEnabled(bool enabled) { m_listener->setEnabled(enabled); }
    /// Whether the touch hit the view. The other three ignore a touch that did not.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// The current or latest touch travelled too far to be a tap.
    bool wasDragged() const { return m_dragged; }

    /// Advances a fling or a bounce, and the scroll bar's fade. The view schedules it itself.
    void update(float seconds) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    static constexpr int kNoTouch = -1;

    struct DragSample {
        std::uint64_t step;
        Vec2 distance;
    };

    Vec2 alongDirection(Vec2 vector) const;
    Vec2 clampToEnds(Vec2 position) const;
    void forgetOldSamples();
    Vec2 flingVelocity();
    void letGo(Vec2 velocity);
    void advanceAutoScroll(float seconds);
    void drawScrollBars(Renderer& renderer, const Affine& toWorld) const;

    const RefPtr<Node> m_inner;
    const RefPtr<SingleTouchListener> m_listener;
    Callback<void(Ref*, ScrollEvent)> m_onEvent;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounces = false;
    ScrollBarStyle m_barStyle;

    int m_touchId = kNoTouch;
    bool m_dragged = false;
    std::uint64_t m_pressStep = 0;
    std::deque<DragSample> m_recentDrag;

    bool m_autoScrolling = false;
    /// Units a second.
    Vec2 m_velocity;
    float m_barSecondsLeft = 0;
};

}  // namespace orvell
