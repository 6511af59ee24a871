// The vocabulary of the play screen's layout: each function makes one node, places it and adds it to a
// parent.
//
// None gives null. A picture that is missing leaves an empty node, so the screen still works without it.
#pragma once

#include <string>
#include <string_view>

#include "frontend/Widgets.h"
#include "toolkit/ui/Click.h"

namespace orvell {

class SkeletonAnimation;
class TouchSprite;

namespace widgets {

/// Makes a node of the design's size cover the whole screen, from inside the fitted play screen.
void coverScreen(Node* node);

/// An empty sprite of that size.
Sprite* addBox(Node& parent, Size size, Vec2 position, Vec2 anchor = kAnchorCenter);
Sprite* addPicture(Node& parent, const std::string& frameName, Vec2 position, Vec2 anchor = kAnchorCenter);

/// A gauge's bar, `inset` from the middle of its frame's left edge.
Sprite* addBar(Node& frame, const std::string& frameName, Vec2 inset);
/// Crops the bar to `fraction` of `fullWidth`. The fraction is held to 0 to 1.
void fillBar(Sprite* bar, float fraction, float fullWidth);

/// In the number font, `height` units high.
Label* addNumber(Node& parent, float height, Vec2 position, Vec2 anchor = kAnchorCenter);
/// Centred, and wrapped at `width` unless that is 0.
Label* addMessage(Node& parent, const std::string& textKey, float width, Rgb color, Vec2 position);

TouchSprite* addButton(Node& parent, const std::string& frameName, Vec2 position, ClickCallback onClick);
/// A button that turns grey while it is disabled.
TouchSprite* addGreyingButton(Node& parent, const std::string& frameName, Vec2 position,
                              ClickCallback onClick);

/// `name` is that of its two files in "spine/".
SkeletonAnimation* addSkeleton(Node& parent, const std::string& name, Vec2 position);
/// Plays from the set-up pose, in place of whatever was playing.
void replay(SkeletonAnimation* skeleton, std::string_view animation, bool loop = false, float delay = 0);
/// Plays once, in the skin whose lettering suits the device's language.
void replayLettered(SkeletonAnimation* skeleton, std::string_view animation);

}  // namespace widgets
}  // namespace orvell
