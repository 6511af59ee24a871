/*
 * Keeps a tree in which parents hold references to their children and children point back without
 * holding the parent. Stage handlers and actions call out to code that may add, remove or pause
 * nodes, so the methods here hold what they work on and check its state again afterwards. Stopped
 * actions are only marked, and the animator has them swept later; timers belong to the director's
 * scheduler. Drawing relies on children() being sorted by z-order and then by arrival.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <tuple>

#include "engine/input/Events.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

std::uint64_t s_arrivals = 0;

/// Null once the engine has shut down: a node that outlives it must not start it again by tidying up.
Scheduler* liveScheduler() {
    return Director::exists() ? &director().scheduler() : nullptr;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (const auto& child : m_children) {
        // A child that is also held elsewhere lives on and must not keep a dangling pointer.
        child->m_parent = nullptr;
    }
}

// --- Placement

Affine Node::toParent() const {
    const Size size = contentSize();
    const Vec2 pivot{m_anchor.x * size.width, m_anchor.y * size.height};
    Affine transform =
        Affine::place(m_positionedByCorner ? m_position + pivot : m_position, m_rotation, m_scale);
    // Puts the anchor point, not the corner, on the position. With size 100 by 40, anchor (0.5,
    // 0.5), position (200, 100) and no scale or turn, the pivot is (50, 20) and the origin (150,
    // 80). Positioned by corner, the anchor sits at (250, 120), so at scale 2 the origin moves
    // from (200, 100) to (150, 80) and the node grows about its centre.
    transform.origin -= transform.applyToVector(pivot);
    return transform;
}

Affine Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::containsWorldPoint(Vec2 point) const {
    const Size size = contentSize();
    return size.width > 0 && size.height > 0 && Rect::ofSize(size).contains(worldToLocal(point));
}

bool Node::isShowing() const {
    return m_visible && (!m_parent || m_parent->isShowing());
}

// --- The tree

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    // The old parent may hold the last reference, and the next line makes it let go.
    RefPtr<Node> kept = child;
    // Without clean-up, so actions and timers survive a change of parent.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_arrival = ++s_arrivals;
    // Comparing with the last child is enough: an equal z-order stays sorted, as the new arrival
    // number is the highest.
    if (!m_children.empty() && m_children.back()->m_zOrder > zOrder) m_childrenSorted = false;
    m_children.push_back(kept);

    if (isOnStage()) child->onEnter();
    // If this node is still entering, its own onEnterTransitionDidFinish reaches the child later.
    // The child's state is checked too, since its onEnter may have removed it.
    if (m_stageState == StageState::Entered && child->m_stageState == StageState::Entering) {
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->m_tag = tag;
    addChild(child, zOrder);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->m_parent != this) return;
    const RefPtr<Node> kept = child;
    // The child is still attached here, so its exit handlers can reach the parent.
    cleanUp ? child->leaveForGood() : child->leaveStage();
    // Its exit handlers may have moved or removed it already.
    if (child->m_parent != this) return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChildSafely([&](Node& child) { removeChild(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) m_parent->removeChild(this, cleanUp);
}

const std::vector<RefPtr<Node>>& Node::children() const {
    if (!std::exchange(m_childrenSorted, true)) {
        std::ranges::sort(m_children, [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
            // Arrival numbers are unique, so the order is fully determined although the sort is
            // not stable.
            return std::tie(a->m_zOrder, a->m_arrival) < std::tie(b->m_zOrder, b->m_arrival);
        });
    }
    return m_children;
}

Node* Node::childByTag(int tag) const {
    const auto& all = children();
    const auto found = std::ranges::find(all, tag, [](const RefPtr<Node>& child) { return child->m_tag; });
    return found == all.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent) m_parent->m_childrenSorted = false;
}

/// Visits the present children, passing over those that an earlier visit removed.
template <class Visitor>
void Node::forEachChildSafely(Visitor visitor) {
    if (m_children.empty()) return;
    // The copy holds references, so a removed child stays alive until the walk ends. Children
    // added meanwhile are not visited.
    for (const auto& child : std::vector(children())) {
        if (child->m_parent == this) visitor(*child);
    }
}

// --- The stage

void Node::onEnter() {
    m_stageState = StageState::Entering;
    if (m_paused) resume();
    forEachChildSafely([this](Node& child) {
        if (isOnStage() && !child.isOnStage()) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    m_stageState = StageState::Entered;
    forEachChildSafely([](Node& child) {
        if (child.m_stageState == StageState::Entering) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    m_stageState = StageState::Leaving;
    forEachChildSafely([](Node& child) { child.beginLeaving(); });
}

void Node::onExit() {
    m_stageState = StageState::Off;
    forEachChildSafely([](Node& child) { child.leaveStage(); });
}

// These two change the state before calling the handler, so that a handler which removes its own node does
// not run a second time.

void Node::beginLeaving() {
    if (!isOnStage() || m_stageState == StageState::Leaving) return;
    m_stageState = StageState::Leaving;
    onExitTransitionDidStart();
}

void Node::leaveStage() {
    beginLeaving();
    // The handler may have removed this node, which has then left the stage already.
    if (!isOnStage()) return;
    m_stageState = StageState::Off;
    onExit();
}

void Node::leaveForGood() {
    leaveStage();
    cleanUp();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleUpdate();
    if (Scheduler* scheduler = liveScheduler()) scheduler->unscheduleAll(this);
    for (const auto& child : m_children) {
        child->cleanUp();
    }
}

// --- Time

void Node::runAction(ActionPtr action, int tag) {
    if (!action) return;
    // Each entry has its own allocation, so the reference held by stepActions stays good when a
    // callback adds an action and the list moves.
    m_actions.emplace_back(new RunningAction{std::move(action), tag});
    director().animator().watch(*this);
}

void Node::stopActionByTag(int tag) {
    for (const auto& running : m_actions) {
        if (running->tag == tag) running->stopped = true;
    }
}

void Node::stopAllActions() {
    // Only marked: one of them may be the caller.
    for (const auto& running : m_actions) {
        running->stopped = true;
    }
}

bool Node::hasActions() const {
    return std::ranges::any_of(m_actions, [](const auto& running) { return !running->stopped; });
}

void Node::stepActions(float seconds) {
    // Actions added by a callback wait for the next step. Stopping only marks, so the indexes stay
    // valid during the loop.
    const std::size_t count = m_actions.size();
    // One of them may pause the node or take it off the stage.
    for (std::size_t i = 0; i < count && isOnStage() && !m_paused; ++i) {
        RunningAction& running = *m_actions[i];
        // The flag goes in by reference, so a running action sees at once that its own callback
        // stopped it.
        if (!running.stopped && running.action->advance(*this, seconds, running.stopped)) {
            running.stopped = true;
        }
    }
}

void Node::forgetStoppedActions() {
    // They are destroyed only once the list is in order again, since what they hold may add to it as it goes.
    std::vector<std::unique_ptr<RunningAction>> stopped;
    for (auto& running : m_actions) {
        // Leaves a null behind for the erase below; the actions themselves go when this function
        // returns.
        if (running->stopped) stopped.push_back(std::move(running));
    }
    std::erase(m_actions, nullptr);
}

void Node::scheduleUpdate() {
    m_wantsUpdate = true;
    director().animator().watch(*this);
}

void Node::schedule(TimerFunction function, float interval) {
    director().scheduler().schedule(this, function, interval);
}

void Node::scheduleOnce(TimerFunction function, float delay) {
    director().scheduler().scheduleOnce(this, function, delay);
}

void Node::unschedule(TimerFunction function) {
    if (Scheduler* scheduler = liveScheduler()) scheduler->unschedule(this, function);
}

bool Node::isScheduled(TimerFunction function) const {
    return director().scheduler().isScheduled(this, function);
}

void Node::pause() {
    m_paused = true;
    // The flag holds back actions, but timers live in the scheduler, which has to be told
    // separately.
    if (Scheduler* scheduler = liveScheduler()) scheduler->pauseTarget(this);
}

void Node::resume() {
    m_paused = false;
    if (Scheduler* scheduler = liveScheduler()) scheduler->resumeTarget(this);
}

// --- Input

void Node::addListener(EventListener* listener) {
    if (listener && !hasListener(listener)) m_listeners.emplace_back(listener);
}

void Node::removeListener(EventListener* listener) {
    std::erase(m_listeners, listener);
}

bool Node::hasListener(const EventListener* listener) const {
    return std::ranges::any_of(m_listeners, [listener](const auto& held) { return held.get() == listener; });
}

// --- Drawing

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (m_visible) drawWithChildren(renderer, parentToWorld * toParent());
}

void Node::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    // The children are sorted, so one iterator serves both loops: with z-orders -1, 0 and 2, the
    // first is drawn behind the node and the others in front. This refers to the live list, which
    // must not change while drawing.
    const auto& all = children();
    auto child = all.begin();
    for (; child != all.end() && (*child)->m_zOrder < 0; ++child) {
        (*child)->visit(renderer, toWorld);
    }
    draw(renderer, toWorld);
    for (; child != all.end(); ++child) {
        (*child)->visit(renderer, toWorld);
    }
}

}  // namespace orvell
