/*
 * Draws a node and its children between pushing and popping a stencil, whose shape comes from
 * visiting another node.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace orvell {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = makeAutoreleased<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * toParent();
    // Without a stencil node the shape is empty. The stencil gets this node's transform, as the
    // children do.
    const auto drawShape = [&] {
        if (m_stencil) m_stencil->visit(renderer, toWorld);
    };
    renderer.pushStencil(drawShape, m_alphaThreshold, m_inverted);
    drawWithChildren(renderer, toWorld);
    renderer.popStencil();
}

}  // namespace orvell
