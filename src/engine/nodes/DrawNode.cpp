/*
 * Stores each shape as four-cornered patches in node space, which draw() transforms and tints anew
 * each time, so later changes of position, colour or opacity apply to them.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/render/Renderer.h"

namespace orvell {

void DrawNode::drawPoint(Vec2 center, float size, Rgba color) {
    // A point is a line as long as it is wide: size 4 at (10, 10) runs from (8, 10) to (12, 10).
    const Vec2 half{size / 2, 0};
    drawLine(center - half, center + half, size, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Rgba color) {
    const Vec2 along = to - from;
    // A zero length would divide by zero below. A border width of 0 also ends here.
    if (along.length() == 0 || width <= 0) return;
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
    m_patches.push_back({{from - side, to - side, to + side, from + side}, color});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Rgba fill, float borderWidth, Rgba border) {
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Triangles fan out from the first corner, the last corner doubled to fill the quad; five
        // corners give three.
        m_patches.push_back({{corners[0], corners[i - 1], corners[i], corners[i]}, fill});
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        drawLine(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
    }
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Patch& patch : m_patches) {
        const Rgba tint = premultiplied(modulate(patch.color, Rgba::of(color(), opacity())));
        Quad quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i] = {toWorld.apply(patch.corners[i]), tint, {}};
        }
        renderer.drawQuad({}, quad);
    }
}

}  // namespace orvell
