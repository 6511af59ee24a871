// A node that shows points, lines and polygons of plain colour.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace orvell {

/// Shapes are in the node's own space, and stay until clear().
class DrawNode : public Node {
public:
    static DrawNode* create() { return makeInitialized<DrawNode>(); }

    /// A square, `size` across.
    void drawPoint(Vec2 center, float size, Rgba color);
    void drawLine(Vec2 from, Vec2 to, float width, Rgba color);
    /// The polygon must be convex. Its border is centred on its edges.
    void drawPolygon(const std::vector<Vec2>& corners, Rgba fill, float borderWidth = 0, Rgba border = {});
    void clear() { m_patches.clear(); }
    bool isEmpty() const { return m_patches.empty(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Patch {
        std::array<Vec2, 4> corners;
        Rgba color;
    };

    std::vector<Patch> m_patches;
};

}  // namespace orvell
