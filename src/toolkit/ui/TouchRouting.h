// Connects a touch listener to its owner's four handlers.
#pragma once

#include <functional>

#include "engine/input/Events.h"

namespace orvell {

/// Add the listener only to `owner` or to a node that `owner` holds, so that it is never called after it.
template <class Owner>
TouchesListener* listenToTouches(Owner& owner) {
    TouchesListener* listener = TouchesListener::create();
    listener->onBegan = std::bind_front(&Owner::onTouchesBegan, &owner);
    listener->onMoved = std::bind_front(&Owner::onTouchesMoved, &owner);
    listener->onEnded = std::bind_front(&Owner::onTouchesEnded, &owner);
    listener->onCancelled = std::bind_front(&Owner::onTouchesCancelled, &owner);
    return listener;
}

}  // namespace orvell
