// A panel that stretches to its content size while its corners keep their shape.
#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace orvell {

/// Anchored at its centre, and as large as its frame until setContentSize(). When it is smaller than its
/// corners, they shrink to fit.
class NineSliceSprite : public Node {
public:
    /// `capInsets` is the stretchable middle, from the frame's top left. Null when the frame is missing.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    NineSliceSprite(SpriteFrame* frame, const Rect& capInsets);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets;
};

}  // namespace orvell
