// Touches, keys, and the listeners that receive them.
//
// A listener is attached to a node (Node::addListener). Events visit the enabled listeners of the nodes on
// stage, front-most node first, until one stops the event. A listener that is added or enabled during a
// dispatch does not get that event.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace orvell {

enum class KeyCode { Unknown = 0, Back = 6 };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, from its press to its release. Locations are in design units of the scene.
class Touch {
public:
    Touch(int id, Vec2 location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int id() const { return m_id; }
    Vec2 location() const { return m_location; }
    Vec2 previousLocation() const { return m_previous; }
    Vec2 startLocation() const { return m_start; }

    void moveTo(Vec2 location) { m_previous = std::exchange(m_location, location); }

private:
    int m_id;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

using Touches = std::vector<Touch*>;

class Event {
public:
    /// No listener after the current one receives this event.
    void stop() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    bool m_stopped = false;
};

class EventListener : public Ref {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Called by the dispatcher. A listener may remove touches to keep them from those behind it.
    virtual void receiveTouches(TouchPhase, Touches&, Event&) {}
    virtual void receiveKey(KeyCode, bool /*pressed*/, Event&) {}

private:
    bool m_enabled = true;
};

/// Receives all the touches of an event at once.
class TouchesListener : public EventListener {
public:
    using Handler = std::function<void(const Touches&, Event*)>;

    static TouchesListener* create() { return makeAutoreleased<TouchesListener>(); }

    void receiveTouches(TouchPhase phase, Touches& touches, Event& event) override;

    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

/// Receives touches one by one, and follows only those whose press onBegan claimed by answering true.
class SingleTouchListener : public EventListener {
public:
    using Handler = std::function<void(Touch*, Event*)>;

    static SingleTouchListener* create() { return makeAutoreleased<SingleTouchListener>(); }

    /// Claimed touches are kept from the listeners behind this one.
    void setSwallowsTouches(bool swallows) { m_swallows = swallows; }

    void receiveTouches(TouchPhase phase, Touches& touches, Event& event) override;

    std::function<bool(Touch*, Event*)> onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;

private:
    bool follow(TouchPhase phase, Touch& touch, Event& event);

    std::vector<int> m_claimedIds;
    bool m_swallows = false;
};

class KeyListener : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    static KeyListener* create() { return makeAutoreleased<KeyListener>(); }

    void receiveKey(KeyCode key, bool pressed, Event& event) override;

    Handler onPressed;
    Handler onReleased;
};

}  // namespace orvell
