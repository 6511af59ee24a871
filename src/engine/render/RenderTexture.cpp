/*
 * Lets the director's renderer draw into a framebuffer of its own: begin() pushes it as the target
 * and end() pops it, so the two must pair up. init() needs a view and clears the undefined pixels.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orvell {

bool RenderTexture::init(Size size) {
    if (!director().view()) return false;
    m_size = size;
    // Pixels follow the content scale, while m_size stays in design units.
    m_framebuffer = Framebuffer::create(size * director().contentScale());
    if (!m_framebuffer) return false;
    beginWithClear({});
    end();
    return true;
}

void RenderTexture::begin() {
    director().renderer().pushTarget(*m_framebuffer, m_size);
}

void RenderTexture::beginWithClear(Rgba color) {
    begin();
    director().renderer().clear(color);
}

void RenderTexture::end() {
    director().renderer().popTarget();
}

Bitmap RenderTexture::toBitmap() {
    begin();
    Bitmap bitmap = director().renderer().readFrame();
    end();
    return bitmap;
}

}  // namespace orvell
