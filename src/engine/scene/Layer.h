// Nodes as large as the design space: layers, colour layers and scenes.
#pragma once

#include "engine/scene/Node.h"

namespace orvell {

/// Positioned by its lower-left corner, but scaled about its centre.
class Layer : public Node {
public:
    static Layer* create() { return makeInitialized<Layer>(); }

    Layer();
};

/// A layer filled with its colour. It is transparent until it is given an opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create() { return makeInitialized<ColorLayer>(); }
    static ColorLayer* create(Rgba color);

    ColorLayer();
    void setFill(Rgba color);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return makeInitialized<Scene>(); }
    /// A scene that holds `content`, which may be null.
    static Scene* holding(Node* content);
};

}  // namespace orvell
