// Actions: changes to a node over time, started with Node::runAction.
//
//     using namespace actions;
//     label->runAction(sequence(moveBy(0.5f, {0, 40}), fadeTo(0.2f, 0), removeSelf()));
//
// An action reads its starting values when it begins, not when it is made.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace orvell {

class Node;

class Action {
public:
    virtual ~Action() = default;

    /// Makes the action ready to run from its beginning.
    virtual void rewind() = 0;
    /// Runs for `seconds`. Once finished it answers with the seconds that it did not need.
    /// `stopped` turns true if a callback stops the action meanwhile.
    virtual std::optional<float> advance(Node& node, float seconds, const bool& stopped) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

namespace actions {

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr tintTo(float seconds, Rgb color);
ActionPtr delay(float seconds);

/// To call into an object that may go before the node does, pass a Callback<void()>.
ActionPtr call(std::function<void()> function);
ActionPtr callWithNode(std::function<void(Node*)> function);
/// Removes the node from its parent, with clean-up.
ActionPtr removeSelf();

ActionPtr sequenceOf(std::vector<ActionPtr> steps);
/// Runs the parts at once and lasts as long as the longest.
ActionPtr togetherOf(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... each) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(each));
    (list.push_back(std::move(each)), ...);
    return list;
}

template <class... Actions>
ActionPtr sequence(Actions... steps) {
    return sequenceOf(listOf(std::move(steps)...));
}

template <class... Actions>
ActionPtr together(Actions... parts) {
    return togetherOf(listOf(std::move(parts)...));
}

}  // namespace actions
}  // namespace orvell
