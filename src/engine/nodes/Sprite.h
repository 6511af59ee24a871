// A node that shows a picture, or a rectangle of plain colour.
#pragma once

#include <string>

#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace orvell {

/// Anchored at its centre. The factories give null for a picture that is missing or damaged.
class Sprite : public Node {
public:
    /// Shows nothing until it is given a picture or a texture rectangle.
    static Sprite* create() { return makeInitialized<Sprite>(); }
    /// From a loose picture: a resource name or an absolute path.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();

    /// Takes the frame's texture, rectangle and size. A null or missing frame changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrameName(const std::string& name);
    /// A new frame of what the sprite shows now.
    SpriteFrame* spriteFrame() const { return SpriteFrame::create(m_texture, m_textureRect); }

    Texture* texture() const { return m_texture; }
    /// Shows the whole of `texture`, at its size.
    void setTexture(Texture* texture);

    /// The part of the texture that is shown, in pixels from its top left. Setting it also sets the content
    /// size, so a narrower one crops. Without a texture, a rectangle of this size is filled with the colour.
    const Rect& textureRect() const { return m_textureRect; }
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture in place; children are not affected.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    BlendMode blendMode() const { return m_blend; }
    void setBlendMode(BlendMode blend) { m_blend = blend; }
    /// Null is the standard sprite program.
    ShaderProgram* program() const { return m_program; }
    void setProgram(ShaderProgram* program);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<Texture> m_texture;
    RefPtr<ShaderProgram> m_program;
    Rect m_textureRect;
    BlendMode m_blend = BlendMode::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace orvell
