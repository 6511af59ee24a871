/*
 * Draws a picture as a grid of nine parts, so that its corners keep their size while its middle
 * fills whatever size the node has. The factories refuse a null frame, because the constructor and
 * draw() read it unchecked. Each draw cuts both axes into three slices again from the current
 * content size, then pairs every row with every column, so a resize needs no other call.
 */
#include "engine/nodes/NineSliceSprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace orvell {
namespace {

/// One of the three columns or rows: where it is in the frame, and where in the panel.
struct Slice {
    float sourceStart;
    float sourceLength;
    float start;
    float length;
};

// For example, a frame length of 30 with a middle of 10 from 10, on a panel of 100, gives caps of
// 10 at 0 and 90 and a middle stretched to 80. Its source is then 10.5 to 19.5.
std::array<Slice, 3> sliceAxis(float frameLength, float middleStart, float middleLength, float panelLength) {
    const float first = std::clamp(middleStart, 0.0f, frameLength);
    const float middle = std::clamp(middleLength, 0.0f, frameLength - first);
    const float last = frameLength - first - middle;
    // Two caps of 10 on a panel of 10 get a scale of 0.5, so each is 5 long and nothing is left
    // for the middle.
    const float capScale = first + last > panelLength ? panelLength / (first + last) : 1;
    const float stretched = std::max(0.0f, panelLength - first - last);
    // Keeps filtering from smearing the caps' edge pixels across the stretched middle.
    const float inset = std::min(0.5f, middle / 2);
    return {{{0, first, 0, first * capScale},
             {first + inset, middle - 2 * inset, first * capScale, stretched},
             {first + middle, last, first * capScale + stretched, last * capScale}}};
}

}  // namespace

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(spriteFrameCache().get(name), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return frame ? makeAutoreleased<NineSliceSprite>(frame, capInsets) : nullptr;
}

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, const Rect& capInsets)
    : m_frame(frame), m_capInsets(capInsets) {
    setAnchor(kAnchorCenter);
    Node::setContentSize(frame->rect().size());
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld) {
    const Rect& frame = m_frame->rect();
    const Size size = contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    for (const Slice& row : sliceAxis(frame.height, m_capInsets.y, m_capInsets.height, size.height)) {
        for (const Slice& column : sliceAxis(frame.width, m_capInsets.x, m_capInsets.width, size.width)) {
            const Rect source{frame.x + column.sourceStart, frame.y + row.sourceStart, column.sourceLength,
                              row.sourceLength};
            // Rows are measured from the top but the node's y runs upwards, so the first row must
            // end at the panel's full height.
            const Rect target{column.start, size.height - row.start - row.length, column.length, row.length};
            renderer.drawImage({m_frame->texture()}, source, target, toWorld, Rgba::of(color(), opacity()));
        }
    }
}

}  // namespace orvell
