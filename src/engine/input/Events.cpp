/*
 * Turns the dispatcher's events into calls of the handlers set on a listener. A touches listener
 * passes the whole list on. A single-touch listener goes through it touch by touch, remembers the
 * ids whose press it claimed, and may take those out of the list so that listeners behind do not
 * see them.
 */
#include "engine/input/Events.h"

#include <algorithm>

namespace orvell {
namespace {

/// Takes a copy, because the handler may replace itself.
template <class Handler, class Subject>
void callIfSet(Handler handler, Subject&& subject, Event& event) {
    if (handler) handler(subject, &event);
}

}  // namespace

void TouchesListener::receiveTouches(TouchPhase phase, Touches& touches, Event& event) {
    switch (phase) {
        case TouchPhase::Began: return callIfSet(onBegan, touches, event);
        case TouchPhase::Moved: return callIfSet(onMoved, touches, event);
        case TouchPhase::Ended: return callIfSet(onEnded, touches, event);
        case TouchPhase::Cancelled: return callIfSet(onCancelled, touches, event);
    }
}

void SingleTouchListener::receiveTouches(TouchPhase phase, Touches& touches, Event& event) {
    // Walks a copy, since swallowing erases from the list itself.
    for (Touch* touch : Touches(touches)) {
        if (follow(phase, *touch, event) && m_swallows) std::erase(touches, touch);
        if (event.isStopped()) return;
    }
}

/// Answers whether the touch is this listener's.
bool SingleTouchListener::follow(TouchPhase phase, Touch& touch, Event& event) {
    // Read before the next line drops the id. A press drops it too, so a claim left from an
    // earlier finger with the same id does not carry over.
    const bool wasClaimed = std::ranges::count(m_claimedIds, touch.id()) > 0;
    if (phase != TouchPhase::Moved) std::erase(m_claimedIds, touch.id());

    if (phase == TouchPhase::Began) {
        const auto handler = onBegan;
        const bool claims = handler && handler(&touch, &event);
        if (claims) m_claimedIds.push_back(touch.id());
        return claims;
    }
    if (!wasClaimed) return false;
    if (phase == TouchPhase::Moved) {
        callIfSet(onMoved, &touch, event);
    } else {
        callIfSet(phase == TouchPhase::Ended ? onEnded : onCancelled, &touch, event);
    }
    // A claimed touch counts as this listener's even when no handler is set for the phase, so it
    // is still swallowed.
    return true;
}

void KeyListener::receiveKey(KeyCode key, bool pressed, Event& event) {
    callIfSet(pressed ? onPressed : onReleased, key, event);
}

}  // namespace orvell
