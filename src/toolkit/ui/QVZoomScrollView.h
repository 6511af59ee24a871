// A scroll view whose content can also be zoomed with two fingers.
#pragma once

#include "engine/nodes/ScrollView.h"

namespace orvell {

/// The zoom ranges from 1 to 1 until the bounds are set.
class QVZoomScrollView : public ScrollView {
public:
    static QVZoomScrollView* create() { return makeInitialized<QVZoomScrollView>(); }

    QVZoomScrollView();
    bool init() override;

    /// The first size that is set is the content's size at zoom 1.
    void setInnerContainerSize(Size size);
    virtual void setOriginSize(Size size) { m_originSize = size; }

    /// Moves the content's lower-left corner there, or as near as leaves no gap at the view's edges.
    bool checkBoardPosition(Vec2 position);
    /// Stops a fling and moves the content by `offset`, within the same limits.
    bool moveInnerPosition(Vec2 offset);
    void stopScrolling() { stopAutoScroll(); }

    // --- Zoom

    float zoom() const { return m_zoom; }
    /// Not limited by the bounds, which are for pinches.
    bool setZoom(float zoom);
    /// When the two cross, the minimum wins.
    void setMinZoom(float zoom) { m_minZoom = zoom; }
    void setMaxZoom(float zoom) { m_maxZoom = zoom; }
    /// The change of zoom for each unit that the fingers move apart.
    void setZoomSensitivity(float sensitivity) { m_sensitivity = sensitivity; }
    /// Only a note for the owner: the bounds alone decide whether a pinch zooms.
    void setZoomOn(bool on) { m_zoomOn = on; }
    bool isZoomOn() const { return m_zoomOn; }

    // --- Touches. One finger scrolls and two pinch.

    /// Switches scrolling and pinching alike.
    void setZoomScrollTouchEnabled(bool enabled);
    /// Ends the pinch under way.
    void initTouchesZoom() { m_lastDistance = 0; }

    virtual void onTouchesBegan(const Touches& touches, Event* event);
    virtual void onTouchesMoved(const Touches& touches, Event* event);
    virtual void onTouchesEnded(const Touches& touches, Event* event);
    virtual void onTouchesCancelled(const Touches& touches, Event* event);

    /// The handlers of m_singleTouchListener, which claim every touch and do nothing with it.
    virtual bool onTouchBegan_zoom(Touch*, Event*) { return true; }
    virtual void onTouchMoved_zoom(Touch*, Event*) {}
    virtual void onTouchEnded_zoom(Touch*, Event*) {}
    virtual void onTouchCancelled_zoom(Touch*, Event*) {}

protected:
    /// Swallows nothing, and is idle unless a subclass adds it to a node.
    const RefPtr<SingleTouchListener> m_singleTouchListener;

private:
    void pinch(const Touch& first, const Touch& second);

    const RefPtr<TouchesListener> m_pinchListener;
    /// Between the fingers; 0 while there is no pinch.
    float m_lastDistance = 0;
    float m_zoom = 1;
    float m_sensitivity = 0.005f;
    float m_minZoom = 1;
    float m_maxZoom = 1;
    bool m_zoomOn = false;
    bool m_hasOriginSize = false;
    Size m_originSize;
};

}  // namespace orvell
