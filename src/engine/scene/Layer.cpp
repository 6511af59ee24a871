/*
 * Sizes layers to the design space and lets a colour layer paint itself from the node's own colour
 * and opacity, so tintTo and fadeTo change its fill.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orvell {

Layer::Layer() {
    // Read once: a layer does not follow a later change of the design size.
    Node::setContentSize(director().designSize());
    setAnchor(kAnchorCenter);
    positionByCorner();
}

ColorLayer* ColorLayer::create(Rgba color) {
    ColorLayer* layer = create();
    layer->setFill(color);
    return layer;
}

ColorLayer::ColorLayer() {
    Node::setColor(kBlack);
    Node::setOpacity(0);
}

void ColorLayer::setFill(Rgba color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    if (opacity() > 0) renderer.fillRect(Rect::ofSize(contentSize()), toWorld, Rgba::of(color(), opacity()));
}

Scene* Scene::holding(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

}  // namespace orvell
