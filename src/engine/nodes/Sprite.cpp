/*
 * Shows a rectangle of a texture, or plain colour where there is no texture. The factories and
 * setters that take a picture end in setTextureRect(), which keeps the content size equal to the
 * shown rectangle. draw() takes its size from that rectangle and not from the content size, so
 * resizing the node alone does not stretch the picture.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace orvell {

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(textureCache().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(spriteFrameCache().get(name));
}

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->texture();
    setTextureRect(frame->rect());
}

void Sprite::setSpriteFrameName(const std::string& name) {
    setSpriteFrame(spriteFrameCache().get(name));
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    // A null texture also empties the rectangle, so nothing is drawn until a new one is set.
    setTextureRect(texture ? Rect::ofSize(texture->size()) : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setContentSize(rect.size());
}

void Sprite::setProgram(ShaderProgram* program) {
    m_program = program;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    const auto [width, height] = m_textureRect.size();
    if (width <= 0 || height <= 0) return;
    // A flip starts at the far edge and runs back with a negative size: a width of 50 goes from 50
    // to 0, so the picture stays in place.
    const Rect target{m_flippedX ? width : 0, m_flippedY ? height : 0, m_flippedX ? -width : width,
                      m_flippedY ? -height : height};
    renderer.drawImage({m_texture, m_program, m_blend}, m_textureRect, target, toWorld,
                       Rgba::of(color(), opacity()));
}

}  // namespace orvell
