// The scene graph's node: a transform, children, and the actions, timers and listeners that go with them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Action.h"

namespace orvell {

class EventListener;
class Renderer;

/// A node owns its children. Nodes, listeners, actions and timers may be added or removed from any callback.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return makeInitialized<Node>(); }

    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- Placement

    /// Where the anchor lies, measured from the lower-left corner of the parent's content box.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }

    /// The point that the node turns and scales about, as a fraction of its content size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }

    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    virtual Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { m_contentSize = size; }

    /// From the node's own space, whose origin is its content box's lower-left corner.
    Affine toParent() const;
    Affine toWorld() const;
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }
    Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
    /// Whether a point of the scene lies on the content box.
    bool containsWorldPoint(Vec2 point) const;
    /// The upright rectangle around the content box, in the parent's space.
    Rect boundingBox() const { return toParent().boundsOf(Rect::ofSize(contentSize())); }

    // --- Look. Children inherit visibility, but neither opacity nor colour.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// The node and all its ancestors are visible.
    bool isShowing() const;

    std::uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    Rgb color() const { return m_color; }
    virtual void setColor(Rgb color) { m_color = color; }

    // --- The tree

    /// Children below z 0 are drawn before their parent, the others after; equal z keeps the order added.
    /// A null child is ignored, and one that has a parent is moved.
    void addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }
    virtual void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Clean-up stops the actions, timers and updates of the child and everything under it.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(childByTag(tag), cleanUp); }
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list before a walk that may change it.
    const std::vector<RefPtr<Node>>& children() const;
    Node* childByTag(int tag) const;

    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Not owned.
    void* userData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

    // --- The stage. Overrides must call these, which pass the news on to the children.

    bool isOnStage() const { return m_stageState != StageState::Off; }
    /// Also ends a pause.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();

    // --- Time. Actions and updates wait until the node is on stage; timers do not.

    void runAction(ActionPtr action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActions() const;

    /// Calls update() on every step.
    void scheduleUpdate();
    void unscheduleUpdate() { m_wantsUpdate = false; }
    virtual void update(float /*seconds*/) {}

    /// Shorthands for the director's scheduler with this node as the target.
    void schedule(TimerFunction function, float interval);
    void scheduleOnce(TimerFunction function, float delay);
    void unschedule(TimerFunction function);
    bool isScheduled(TimerFunction function) const;

    /// Holds this node's actions, update, timers and listeners; not its children's.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // --- Input

    /// The listener receives events while the node is on stage and not paused, visible or not.
    void addListener(EventListener* listener);
    void removeListener(EventListener* listener);
    bool hasListener(const EventListener* listener) const;
    const std::vector<RefPtr<EventListener>>& listeners() const { return m_listeners; }

    // --- Drawing

    /// Draws the node and its children, if it is visible.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Draws the node alone.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

protected:
    /// Makes position() mean the content box's lower-left corner, wherever the anchor is.
    void positionByCorner() { m_positionedByCorner = true; }
    /// The body of visit(): the children behind, the node, the children in front.
    void drawWithChildren(Renderer& renderer, const Affine& toWorld);

private:
    friend class Animator;
    friend class Director;

    enum class StageState : std::uint8_t { Off, Entering, Entered, Leaving };

    struct RunningAction {
        ActionPtr action;
        int tag = kNoTag;
        bool stopped = false;
    };

    void beginLeaving();
    void leaveStage();
    void leaveForGood();
    void cleanUp();
    void stepActions(float seconds);
    void forgetStoppedActions();
    template <class Visitor>
    void forEachChildSafely(Visitor visitor);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Size m_contentSize;
    Rgb m_color;
    std::uint8_t m_opacity = kOpaque;
    bool m_visible = true;
    bool m_positionedByCorner = false;

    Node* m_parent = nullptr;
    /// Sorted when it is next read, so that reordering a whole chain costs one sort.
    mutable std::vector<RefPtr<Node>> m_children;
    mutable bool m_childrenSorted = true;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;
    int m_tag = kNoTag;
    void* m_userData = nullptr;

    StageState m_stageState = StageState::Off;
    bool m_paused = false;
    bool m_wantsUpdate = false;
    bool m_knownToAnimator = false;
    std::vector<std::unique_ptr<RunningAction>> m_actions;
    std::vector<RefPtr<EventListener>> m_listeners;
};

}  // namespace orvell
