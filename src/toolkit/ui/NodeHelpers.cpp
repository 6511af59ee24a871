#include "toolkit/ui/NodeHelpers.h"

#include <algorithm>

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace orvell {
namespace {

/// Parents before their children.
void forEachDescendant(const Node* node, void (Node::*change)()) {
    if (!node) return;
    for (Node* child : node->children()) {
        (child->*change)();
        forEachDescendant(child, change);
    }
}

bool isMarked(const Node& node) {
    return node.userData() && *static_cast<const unsigned char*>(node.userData()) != 0;
}

float scaleToAdd(float length, float add) {
    return length == 0 ? 1 : (length + add) / length;
}

}  // namespace

void childAllPauseActionScheduler(Node* node) {
    forEachDescendant(node, &Node::pause);
}

void childAllResumeActionScheduler(Node* node) {
    forEachDescendant(node, &Node::resume);
}

float getScaleXAdd(const Node* node, float add) {
    return scaleToAdd(node->contentSize().width, add);
}

float getScaleYAdd(const Node* node, float add) {
    return scaleToAdd(node->contentSize().height, add);
}

bool getIsParentVisible(const Node* node) {
    return node && node->isShowing();
}

bool childContainTouch(const Node* node, const Touch* touch) {
    if (!getIsParentVisible(node)) return false;
    const auto isTouched = [touch](const Node* child) { return childContainTouch(child, touch); };
    return std::ranges::any_of(node->children(), isTouched) ||
           (isMarked(*node) && node->containsWorldPoint(touch->location()));
}

Vec2 getParentPos(const Node* node) {
    const Node* parent = node->parent();
    return parent ? parent->position() + getParentPos(parent) : Vec2{};
}

}  // namespace orvell
