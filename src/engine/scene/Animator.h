// Steps the actions and per-frame updates of the nodes that have any, without walking the whole scene.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace orvell {

class Node;

class Animator {
public:
    /// Looks after the node until it has neither actions nor an update.
    void watch(Node& node);
    /// Runs every action, then every update, of the nodes that are on stage and not paused.
    void step(float seconds);

private:
    void forgetIdleNodes();

    std::vector<WeakPtr<Node>> m_nodes;
};

}  // namespace orvell
