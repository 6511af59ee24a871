#include "engine/scene/Animator.h"

#include "engine/scene/Node.h"

namespace orvell {
namespace {

bool isRunning(const Node* node) {
    return node && node->isOnStage() && !node->isPaused();
}

}  // namespace

void Animator::watch(Node& node) {
    if (!std::exchange(node.m_knownToAnimator, true)) m_nodes.emplace_back(&node);
}

void Animator::step(float seconds) {
    // Nodes that a callback adds start with the next step.
    const std::size_t count = m_nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RefPtr<Node> node = m_nodes[i].get();
        if (isRunning(node)) node->stepActions(seconds);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const RefPtr<Node> node = m_nodes[i].get();
        if (isRunning(node) && node->m_wantsUpdate) node->update(seconds);
    }
    forgetIdleNodes();
}

void Animator::forgetIdleNodes() {
    // Apart from the sweep, and by index: an action may be the last to hold a node, its own included, and
    // that node's destructor may start other actions.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (const RefPtr<Node> node = m_nodes[i].get()) node->forgetStoppedActions();
    }
    std::erase_if(m_nodes, [](const WeakPtr<Node>& node) {
        if (!node) return true;
        node->m_knownToAnimator = node->m_wantsUpdate || !node->m_actions.empty();
        return !node->m_knownToAnimator;
    });
}

}  // namespace orvell
