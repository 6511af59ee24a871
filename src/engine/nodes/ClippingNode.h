// A node whose children show only through the shape of another node.
#pragma once

#include "engine/scene/Node.h"

namespace orvell {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil is placed as a child would be, but is never seen and runs no actions.
    Node* stencil() const { return m_stencil; }
    void setStencil(Node* stencil) { m_stencil = stencil; }
    /// Only stencil pixels with an alpha above this (0 to 1) count. At 1, the default, whole rectangles do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    /// Shows the children outside the shape instead.
    void setInverted(bool inverted) { m_inverted = inverted; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

}  // namespace orvell
