// The small pieces that the front-end screens are laid out with.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/text/BitmapLabel.h"

namespace orvell {

constexpr Size kScreenSize{720, 1280};
constexpr Vec2 kScreenCenter = kScreenSize.center();

constexpr Vec2 kAnchorBottom{0.5f, 0};
constexpr Vec2 kAnchorTopRight{1, 1};

/// The pressed look of buttons that are made from loose pictures.
constexpr Rgb kPressedTint{125, 147, 185};

/// On a popup's panel: above the message, below the buttons.
constexpr int kPopupPictureZ = 12;

/// Adds `child` with its anchor at `position`, and hands it back. Null is passed through.
template <class Child>
Child* place(Node& parent, Child* child, Vec2 position, Vec2 anchor = kAnchorCenter) {
    if (!child) return nullptr;
    child->setAnchor(anchor);
    child->setPosition(position);
    parent.addChild(child);
    return child;
}

/// Adds a transparent layer, to group other nodes.
Node* addGroup(Node& parent);

/// Never null: a missing picture gives an empty sprite, so that what was to sit on it still has a parent.
Sprite* pictureFromFrame(const std::string& frame);
Sprite* pictureFromFile(const std::string& file);

/// Labels in the two bitmap fonts, scaled to `height`. Null when the font is missing.
BitmapLabel* numberLabel(int number, float height);
BitmapLabel* textLabel(const std::string& text, float height);

/// Writes the ruby balance into the label, if there is one.
void showRubyBalance(BitmapLabel* label);

/// Makes the node swell to `peak` times its present scale and back, for ever.
void pulse(Node& node, float peak);

void stopAndHide(Node& node);

/// A sprite sheet that is loaded for as long as one screen lives.
class ScopedSheet {
public:
    explicit ScopedSheet(std::string listFile);
    ~ScopedSheet();
    ScopedSheet(const ScopedSheet&) = delete;
    ScopedSheet& operator=(const ScopedSheet&) = delete;

private:
    std::string m_listFile;
};

}  // namespace orvell
