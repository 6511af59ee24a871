// The board's pictures and its short-lived effects: animations that play once, and words and numbers that
// float away.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace orvell {

class Node;
class PlayView;
class SkeletonAnimation;
class Sprite;

/// A sprite of that frame. It is empty, never null, when the frame is missing.
Sprite* makeBoardSprite(const std::string& frameName);
/// An idle node of the skeleton that holds all the board's animations.
SkeletonAnimation* makeGameEffect();
/// Puts an animation node back to showing nothing.
void resetEffect(SkeletonAnimation& effect);
/// Plays an animation on `parent`, and removes it afterwards.
void playEffectOnce(Node& parent, const char* animation, Vec2 point, const char* skin = "default",
                    int zOrder = 0);

/// Each appears on the effect layer, rises a little while it fades, and is removed.
class FloatingTexts {
public:
    explicit FloatingTexts(PlayView& view) : m_view(view) {}

    /// A word such as "chain" with a count to its left: at once, or popping in after `delay` seconds.
    void showCount(const char* wordFrame, int count, Vec2 point);
    void popInCount(const char* wordFrame, int count, Vec2 point, float delay);
    void popInPoints(int points, Vec2 point, float delay);
    /// The name of an item that has gone off. It lingers longer than the others.
    void showItemName(const char* frame, Vec2 point);

private:
    struct Style;

    void floatCount(const char* wordFrame, int count, Vec2 point, const Style& style);
    void floatAway(Node* node, Vec2 point, const Style& style);

    PlayView& m_view;
};

}  // namespace orvell
