// Free functions on the scene graph.
#pragma once

#include "engine/core/Geometry.h"

namespace orvell {

class Node;
class Touch;

/// Holds the actions, timers and listeners of everything under `node`, but not its own. Null is ignored.
void childAllPauseActionScheduler(Node* node);
void childAllResumeActionScheduler(Node* node);

/// The scale that makes the node `add` units wider, or higher.
float getScaleXAdd(const Node* node, float add);
float getScaleYAdd(const Node* node, float add);

/// The node and all its ancestors are visible. False for null.
bool getIsParentVisible(const Node* node);
/// Whether the touch lies on a showing, marked node at or under `node`. A node is marked when its user data
/// points to a byte that is not zero.
bool childContainTouch(const Node* node, const Touch* touch);
/// The sum of the ancestors' positions, whatever their scales, rotations and anchors.
Vec2 getParentPos(const Node* node);

}  // namespace orvell
