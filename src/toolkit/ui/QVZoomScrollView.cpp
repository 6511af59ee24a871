#include "toolkit/ui/QVZoomScrollView.h"

#include <algorithm>

#include "engine/scene/Layer.h"
#include "toolkit/ui/TouchRouting.h"

namespace orvell {
namespace {

/// In front of all the content, so that buttons there cannot keep a drag from the view.
constexpr int kListenerZ = 10000;

/// Content that is smaller than the view goes to the near edge or the far one, by the side it comes from.
float keepAgainstEdges(float position, float view, float content) {
    return position >= 0 ? 0 : std::max(position, view - content);
}

}  // namespace

QVZoomScrollView::QVZoomScrollView()
    : m_singleTouchListener(SingleTouchListener::create()), m_pinchListener(listenToTouches(*this)) {
    m_singleTouchListener->onBegan = std::bind_front(&QVZoomScrollView::onTouchBegan_zoom, this);
    m_singleTouchListener->onMoved = std::bind_front(&QVZoomScrollView::onTouchMoved_zoom, this);
    m_singleTouchListener->onEnded = std::bind_front(&QVZoomScrollView::onTouchEnded_zoom, this);
    m_singleTouchListener->onCancelled = std::bind_front(&QVZoomScrollView::onTouchCancelled_zoom, this);
}

bool QVZoomScrollView::init() {
    if (!ScrollView::init()) return false;
    setTouchEnabled(false);
    Layer* front = Layer::create();
    front->addListener(m_pinchListener);
    // Beside the content rather than in it, so that the content can be emptied and filled anew.
    Node::addChild(front, kListenerZ);  // NOLINT(bugprone-parent-virtual-call)
    return true;
}

void QVZoomScrollView::setInnerContainerSize(Size size) {
    ScrollView::setInnerContainerSize(size);
    if (!std::exchange(m_hasOriginSize, true)) setOriginSize(size);
}

bool QVZoomScrollView::checkBoardPosition(Vec2 position) {
    const Size view = contentSize();
    const Size content = innerContainerSize();
    setInnerContainerPosition({keepAgainstEdges(position.x, view.width, content.width),
                               keepAgainstEdges(position.y, view.height, content.height)});
    return true;
}

bool QVZoomScrollView::moveInnerPosition(Vec2 offset) {
    stopAutoScroll();
    return checkBoardPosition(innerContainerPosition() + offset);
}

// --- Zoom

bool QVZoomScrollView::setZoom(float zoom) {
    const Vec2 oldCenter = innerContainerSize().center();
    m_zoom = zoom;
    innerContainer()->setScale(zoom);
    setInnerContainerSize(m_originSize * zoom);
    return checkBoardPosition(innerContainerPosition() - (innerContainerSize().center() - oldCenter));
}

void QVZoomScrollView::pinch(const Touch& first, const Touch& second) {
    const float distance = first.location().distanceTo(second.location());
    if (m_lastDistance == 0) m_lastDistance = distance;
    const float wanted = innerContainer()->scaleX() + (distance - m_lastDistance) * m_sensitivity;
    setZoom(std::max(std::min(wanted, m_maxZoom), m_minZoom));
    m_lastDistance = distance;
}

// --- Touches

void QVZoomScrollView::setZoomScrollTouchEnabled(bool enabled) {
    m_pinchListener->setEnabled(enabled);
    m_singleTouchListener->setEnabled(enabled);
}

void QVZoomScrollView::onTouchesBegan(const Touches& touches, Event* event) {
    if (m_pinchListener->isEnabled() && touches.size() == 1) onTouchBegan(touches.front(), event);
}

void QVZoomScrollView::onTouchesMoved(const Touches& touches, Event* event) {
    if (!m_pinchListener->isEnabled()) return;
    if (touches.size() == 2) {
        pinch(*touches[0], *touches[1]);
        return;
    }
    if (touches.size() == 1) onTouchMoved(touches.front(), event);
    initTouchesZoom();
}

void QVZoomScrollView::onTouchesEnded(const Touches& touches, Event* event) {
    if (!m_pinchListener->isEnabled()) return;
    // Each one: the finger that was scrolling may lift together with another.
    for (Touch* touch : touches) {
        onTouchEnded(touch, event);
    }
    initTouchesZoom();
}

void QVZoomScrollView::onTouchesCancelled(const Touches& touches, Event* event) {
    if (!m_pinchListener->isEnabled()) return;
    for (Touch* touch : touches) {
        onTouchCancelled(touch, event);
    }
}

}  // namespace orvell
