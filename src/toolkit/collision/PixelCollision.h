// Pixel-exact overlap of sprites anywhere in the scene, by drawing them in solid red and blue off-screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "toolkit/collision/PixelArea.h"

namespace orvell {

class DrawNode;
class RenderTexture;
class Sprite;

/// Only what lies within the design space is tested. Without its shaders, no pixels collide.
class PixelCollision {
public:
    /// Reads an area of the render target back when its turn to be drawn comes.
    class PixelReaderNode : public Node {
    public:
        /// Reads the one pixel at `point` until it is given an area.
        static PixelReaderNode* create(Vec2 point);

        void setArea(const PixelArea& area);
        /// Bottom row first. Transparent until the node has been drawn.
        const std::vector<Rgba>& pixels() const { return m_pixels; }

        void draw(Renderer& renderer, const Affine& toWorld) override;
        void onDraw() { m_area.readInto(m_pixels); }

    private:
        PixelArea m_area;
        std::vector<Rgba> m_pixels;
    };

    static PixelCollision* getInstance();
    static void destroyInstance();
    ~PixelCollision();

    /// Without `pixelPerfect` only the rectangles around the sprites are compared.
    bool collidesWithSprite(Sprite* first, Sprite* second, bool pixelPerfect = true);
    /// Whether the sprite has some red at a point of its parent's space.
    bool collidesWithPoint(Sprite* sprite, Vec2 point);
    /// For debugging: marks on `marks` every pixel that any two of the sprites share.
    bool collidesWithSpriteDraw(const std::vector<Sprite*>& sprites, DrawNode* marks);

    /// From design units to pixels.
    static Rect getIntersection(const Rect& first, const Rect& second) {
        return intersectionInPixels(first, second);
    }
    /// For debugging: a node that shows a rectangle of pixels in red.
    static DrawNode* drawRect(const Rect& pixels, Rgba border);

private:
    PixelCollision();

    std::vector<Vec2> sharedPixels(Sprite& first, Sprite& second);
    void readBack(const PixelArea& area, const std::function<void()>& drawSprites);
    void renderSprite(Sprite& sprite, bool isFirst);
    static void resetSprite(Sprite& sprite, ShaderProgram* program, BlendMode blend);

    static std::unique_ptr<PixelCollision> s_instance;

    RefPtr<ShaderProgram> m_solidColor;
    RefPtr<RenderTexture> m_canvas;
    RefPtr<PixelReaderNode> m_reader;
};

}  // namespace orvell
