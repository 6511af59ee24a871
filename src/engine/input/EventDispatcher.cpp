/*
 * Buffers input until dispatch, then delivers each entry to the scene's listeners from front to
 * back. m_fingersDown carries a finger's Touch from its press to its end or cancel, so a listener
 * can see where it started and where it was before. Touch lists hold pointers into that map, which
 * is why entries are erased only after delivery.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Node.h"

namespace orvell {
namespace {

struct Recipient {
    // Strong references, because a handler earlier in the list may remove the node or listener.
    RefPtr<Node> node;
    RefPtr<EventListener> listener;

    bool isListening() const {
        return listener->isEnabled() && node->isOnStage() && !node->isPaused() && node->hasListener(listener);
    }
};

/// Appends the listeners that are listening under `node`, front-most first.
void collectRecipients(Node& node, std::vector<Recipient>& recipients) {
    const auto& children = node.children();
    auto child = children.rbegin();
    // The split relies on children being in rising z order. Children at z -1, 0 and 2 give the
    // order 2, 0, the node itself, then -1.
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) {
        collectRecipients(**child, recipients);
    }
    for (const auto& listener : node.listeners()) {
        Recipient recipient{&node, listener};
        if (recipient.isListening()) recipients.push_back(std::move(recipient));
    }
    for (; child != children.rend(); ++child) {
        collectRecipients(**child, recipients);
    }
}

/// The recipients are fixed beforehand, and each is asked again at its turn: handlers change the scene.
template <class Send>
void sendToListeners(Node* root, Send send) {
    if (!root) return;
    std::vector<Recipient> recipients;
    collectRecipients(*root, recipients);
    Event event;
    for (const Recipient& recipient : recipients) {
        if (recipient.isListening()) send(*recipient.listener, event);
        if (event.isStopped()) return;
    }
}

}  // namespace

void EventDispatcher::queueTouches(TouchPhase phase, std::vector<Finger> fingers) {
    m_queue.emplace_back(TouchInput{phase, std::move(fingers)});
}

void EventDispatcher::queueKey(KeyCode key, bool pressed) {
    m_queue.emplace_back(KeyInput{key, pressed});
}

void EventDispatcher::queueCancelAll() {
    m_queue.emplace_back(CancelInput{});
}

void EventDispatcher::dispatch(Node* root) {
    // A handler may release the scene while further input waits.
    const RefPtr<Node> keepAlive = root;
    // The queue is emptied first: input queued by a handler lands in the new one and waits for the
    // next dispatch.
    for (const auto& queued : std::exchange(m_queue, {})) {
        std::visit([&](const auto& input) { deliver(root, input); }, queued);
    }
}

void EventDispatcher::deliver(Node* root, const TouchInput& input) {
    Touches touches;
    for (const Finger& finger : input.fingers) {
        if (input.phase == TouchPhase::Began) {
            m_fingersDown.insert_or_assign(finger.id, Touch(finger.id, finger.location));
        }
        const auto down = m_fingersDown.find(finger.id);
        // A finger that was already cancelled, or never pressed, is unknown here, and its moves
        // and end are ignored.
        if (down == m_fingersDown.end()) continue;
        down->second.moveTo(finger.location);
        touches.push_back(&down->second);
    }

    sendToListeners(root, [&](EventListener& listener, Event& event) {
        // The list is shared along the chain: once listeners have swallowed every touch, those
        // behind get no call.
        if (!touches.empty()) listener.receiveTouches(input.phase, touches, event);
    });

    if (input.phase == TouchPhase::Ended || input.phase == TouchPhase::Cancelled) {
        for (const Finger& finger : input.fingers) {
            m_fingersDown.erase(finger.id);
        }
    }
}

void EventDispatcher::deliver(Node* root, const KeyInput& input) {
    sendToListeners(root, [&](EventListener& listener, Event& event) {
        listener.receiveKey(input.key, input.pressed, event);
    });
}

void EventDispatcher::deliver(Node* root, CancelInput) {
    // Goes through the touch path at the last known locations, which also empties m_fingersDown.
    // With no finger down the touch list is empty and no listener is called.
    TouchInput cancel{TouchPhase::Cancelled, {}};
    for (const auto& [id, touch] : m_fingersDown) {
        cancel.fingers.push_back({id, touch.location()});
    }
    deliver(root, cancel);
}

}  // namespace orvell
