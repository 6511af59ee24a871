// Queues the host's input and hands it to the listeners of a scene.
#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/input/Events.h"

namespace orvell {

class Node;

/// A finger as the host reports it, in design units.
struct Finger {
    int id = 0;
    Vec2 location;
};

class EventDispatcher {
public:
    /// Input waits for the next step. Several fingers in one call make one event.
    void queueTouches(TouchPhase phase, std::vector<Finger> fingers);
    void queueTouch(TouchPhase phase, Vec2 location) { queueTouches(phase, {{0, location}}); }
    void queueKey(KeyCode key, bool pressed);
    /// Queues a cancel for every finger that is down.
    void queueCancelAll();

    /// Delivers the queued input to the listeners under `root`. With a null root the input is dropped.
    void dispatch(Node* root);

private:
    struct TouchInput {
        TouchPhase phase;
        std::vector<Finger> fingers;
    };
    struct KeyInput {
        KeyCode key;
        bool pressed;
    };
    struct CancelInput {};

    void deliver(Node* root, const TouchInput& input);
    void deliver(Node* root, const KeyInput& input);
    void deliver(Node* root, CancelInput);

    std::vector<std::variant<TouchInput, KeyInput, CancelInput>> m_queue;
    std::map<int, Touch> m_fingersDown;
};

}  // namespace orvell
