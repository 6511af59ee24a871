// One picture within a texture.
#pragma once

#include "engine/render/Texture.h"

namespace orvell {

class SpriteFrame : public Ref {
public:
    /// `rect` is in pixels from the texture's top left.
    static SpriteFrame* create(Texture* texture, const Rect& rect) {
        return makeAutoreleased<SpriteFrame>(texture, rect);
    }
    /// The whole texture; null for a null one.
    static SpriteFrame* create(Texture* texture) {
        return texture ? create(texture, Rect::ofSize(texture->size())) : nullptr;
    }

    SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}

    Texture* texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
};

}  // namespace orvell
