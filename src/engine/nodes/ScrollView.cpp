/*
 * Moves an inner node under a finger, lets it glide on after release and draws scroll bars over
 * it. The touch handlers follow one touch at a time and record its latest distances, which letGo()
 * turns into a velocity. From then on update() advances the glide one step at a time until it
 * rests or a new press stops it. Dragging, gliding and code all move the content through
 * setInnerContainerPosition(), which reports the move and wakes the bars. Anything that needs to
 * know the ends asks clampToEnds().
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

/// A finger that strays further than this from its press is dragging.
constexpr float kTapSlop = 12;
/// Past an end, the content follows the finger by this share.
constexpr float kOverscrollFollow = 0.4f;
/// A fling takes the finger's speed over its last steps.
constexpr std::uint64_t kFlingWindowSteps = 6;

// Speeds are units a second; rates are how fast a speed or a distance decays, per second.
constexpr float kMaxFlingSpeed = 6000;
// A slower axis counts as stopped. Exponential decay alone would never reach zero.
constexpr float kRestSpeed = 20;
constexpr float kGlideRate = 2.5f;
constexpr float kOverscrollBrakeRate = 25;
constexpr float kSpringRate = 12;
constexpr float kRestDistance = 0.5f;

constexpr float kBarShowSeconds = 0.8f;
constexpr float kBarFadeSeconds = 0.3f;
constexpr float kMinBarLength = 40;

struct Motion {
    float position;
    float speed;
};

/// One step of a fling on one axis. `inBounds` is the nearest position that is not past an end.
Motion glide(Motion motion, float inBounds, float seconds) {
    // Zero within the ends, positive or negative past one. It selects the gentle decay or the hard
    // brake below.
    const float overscroll = motion.position - inBounds;
    const float remaining = overscroll * std::exp(-kSpringRate * seconds);
    const float speed =
        motion.speed * std::exp(-(overscroll == 0 ? kGlideRate : kOverscrollBrakeRate) * seconds);
    // The spring and the speed act together: the overscroll shrinks while the remaining speed
    // still carries the content on.
    if (std::abs(speed) >= kRestSpeed) return {inBounds + remaining + speed * seconds, speed};
    // Landing exactly on the end matters, because advanceAutoScroll() compares positions for
    // equality to see whether the content is at rest.
    return {std::abs(remaining) < kRestDistance ? inBounds : inBounds + remaining, 0};
}

struct BarSpan {
    float start;
    float length;
};

// The content must be longer than the view, or the division for the progress fails. With a view of
// 400, content of 1000 and a margin of 5, the track is 390 and the bar 156 long. At position -300
// the progress is 0.5, so the bar starts at 5 + 0.5 * 234 = 122.
BarSpan barSpan(float viewLength, float contentLength, float position, float margin) {
    const float track = viewLength - 2 * margin;
    const float length = std::min(track, std::max(kMinBarLength, track * viewLength / contentLength));
    const float progress = std::clamp(-position / (contentLength - viewLength), 0.0f, 1.0f);
    return {margin + progress * (track - length), length};
}

}  // namespace

ScrollView::ScrollView() : m_inner(Node::create()), m_listener(SingleTouchListener::create()) {
    m_listener->onBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    m_listener->onMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    m_listener->onEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    m_listener->onCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };

    // Listening from in front of the content, so that no button in it can keep a touch from the view.
    Node* front = Node::create();
    front->addListener(m_listener);
    // The base version is named because the view's own addChild() would put these nodes into the
    // inner container.
    Node::addChild(m_inner, 0);
    Node::addChild(front, 1);
}

void ScrollView::addChild(Node* child, int zOrder) {
    m_inner->addChild(child, zOrder);
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    // A step that moves nothing reports nothing and does not bring the bars back.
    if (position == m_inner->position()) return;
    m_inner->setPosition(position);
    m_barSecondsLeft = kBarShowSeconds;
    scheduleUpdate();
    m_onEvent(this, ScrollEvent::ContentMoved);
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    const bool both = m_direction == ScrollDirection::Both;
    return {both || m_direction == ScrollDirection::Horizontal ? vector.x : 0,
            both || m_direction == ScrollDirection::Vertical ? vector.y : 0};
}

/// Content smaller than the view rests at its top left.
Vec2 ScrollView::clampToEnds(Vec2 position) const {
    // A view 400 high with content of 1000 has -600 to spare, so y may run from -600 to 0. With
    // content of 300 both limits become 100, which holds it at the top.
    const float spareWidth = contentSize().width - innerContainerSize().width;
    const float spareHeight = contentSize().height - innerContainerSize().height;
    return {std::clamp(position.x, std::min(spareWidth, 0.0f), 0.0f),
            std::clamp(position.y, spareHeight, std::max(spareHeight, 0.0f))};
}

// --- Dragging

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isShowing() || !containsWorldPoint(touch->location())) {
        // The same id pressing elsewhere is a new touch, so its moves must no longer count for the
        // press remembered here.
        if (touch->id() == m_touchId) m_touchId = kNoTouch;
        return false;
    }
    stopAutoScroll();
    m_touchId = touch->id();
    m_dragged = false;
    m_pressStep = director().stepCount();
    m_recentDrag.clear();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch->id() != m_touchId) return;
    // Once set this stays set until the next press, so a finger that returns to its start still
    // does not count as a tap.
    m_dragged = m_dragged || touch->location().distanceTo(touch->startLocation()) > kTapSlop;

    // Both points are converted before subtracting, so the content keeps up with the finger in a
    // scaled or rotated view.
    Vec2 distance = alongDirection(worldToLocal(touch->location()) - worldToLocal(touch->previousLocation()));
    if (distance == Vec2{}) return;
    forgetOldSamples();
    // The sample is stored before the overscroll share is applied, so the fling gets the finger's
    // real speed.
    m_recentDrag.push_back({director().stepCount(), distance});

    const Vec2 position = innerContainerPosition();
    const Vec2 inBounds = clampToEnds(position);
    // Each axis is slowed by itself, judged by where it was before this move: 10 units of finger
    // past an end give 4 of content.
    if (position.x != inBounds.x) distance.x *= kOverscrollFollow;
    if (position.y != inBounds.y) distance.y *= kOverscrollFollow;
    setInnerContainerPosition(m_bounces ? position + distance : clampToEnds(position + distance));
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch->id() == m_touchId) letGo(m_dragged ? flingVelocity() : Vec2{});
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (touch->id() == m_touchId) letGo({});
}

void ScrollView::forgetOldSamples() {
    std::erase_if(m_recentDrag, [now = director().stepCount()](const DragSample& sample) {
        // At step 106 a sample from step 100 still counts and one from step 99 does not.
        return now - sample.step > kFlingWindowSteps;
    });
}

Vec2 ScrollView::flingVelocity() {
    forgetOldSamples();
    Vec2 distance;
    for (const DragSample& sample : m_recentDrag) {
        distance += sample.distance;
    }
    // A press of three steps is averaged over 3, a longer one over 6 even if the finger paused
    // within them. The lower limit avoids dividing by zero when press and release share a step.
    const auto steps = std::clamp<std::uint64_t>(director().stepCount() - m_pressStep, 1, kFlingWindowSteps);
    const Vec2 velocity = distance / (static_cast<float>(steps) * kStepSeconds);
    // Scaling the whole vector keeps the fling's direction.
    return velocity.length() > kMaxFlingSpeed ? velocity * (kMaxFlingSpeed / velocity.length()) : velocity;
}

// --- Scrolling by itself

void ScrollView::letGo(Vec2 velocity) {
    m_touchId = kNoTouch;
    m_velocity = velocity;
    // Even without speed the content has to move if it was left past an end.
    m_autoScrolling = velocity != Vec2{} || innerContainerPosition() != clampToEnds(innerContainerPosition());
    scheduleUpdate();
}

void ScrollView::stopAutoScroll() {
    m_autoScrolling = false;
}

void ScrollView::update(float seconds) {
    // Counted down before the scrolling, since a move in this step sets it back to its full time.
    m_barSecondsLeft = std::max(0.0f, m_barSecondsLeft - seconds);
    if (m_autoScrolling) advanceAutoScroll(seconds);
}

void ScrollView::advanceAutoScroll(float seconds) {
    const Vec2 position = innerContainerPosition();
    const Vec2 inBounds = clampToEnds(position);
    const Motion x = glide({position.x, m_velocity.x}, inBounds.x, seconds);
    const Motion y = glide({position.y, m_velocity.y}, inBounds.y, seconds);
    const Vec2 next = m_bounces ? Vec2{x.position, y.position} : clampToEnds({x.position, y.position});
    // Without bounce, an axis that was stopped by an end loses its speed while the other one
    // glides on.
    m_velocity = {next.x == x.position ? x.speed : 0, next.y == y.position ? y.speed : 0};

    const bool atRest = m_velocity == Vec2{} && next == clampToEnds(next);
    // Stored before the callbacks run, so that a callback which stops the scrolling is not
    // overruled afterwards.
    m_autoScrolling = !atRest;
    // The first callback may drop the last reference to the view, and the lines after it still use
    // the view.
    const RefPtr<ScrollView> keepAlive = this;
    setInnerContainerPosition(next);
    if (atRest) m_onEvent(this, ScrollEvent::AutoScrollEnded);
}

// --- Drawing

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * toParent();
    renderer.pushClipRect(toWorld.boundsOf(Rect::ofSize(contentSize())));
    drawWithChildren(renderer, toWorld);
    // After the children, so that the bars lie on top, and before the clip is popped, so that they
    // stay inside the view.
    drawScrollBars(renderer, toWorld);
    renderer.popClipRect();
}

void ScrollView::drawScrollBars(Renderer& renderer, const Affine& toWorld) const {
    const auto& [width, margin, barColor, autoHide] = m_barStyle;
    Rgba faded = barColor;
    if (autoHide) {
        // With 0.15 seconds left, an alpha of 128 becomes 64.
        faded.a = static_cast<std::uint8_t>(faded.a * std::min(1.0f, m_barSecondsLeft / kBarFadeSeconds));
    }

    const Size view = contentSize();
    const Size content = innerContainerSize();
    if (content.height > view.height) {
        const BarSpan span = barSpan(view.height, content.height, innerContainerPosition().y, margin);
        renderer.fillRect({view.width - margin - width, span.start, width, span.length}, toWorld, faded);
    }
    if (content.width > view.width) {
        const BarSpan span = barSpan(view.width, content.width, innerContainerPosition().x, margin);
        renderer.fillRect({span.start, margin, span.length, width}, toWorld, faded);
    }
}

}  // namespace orvell
