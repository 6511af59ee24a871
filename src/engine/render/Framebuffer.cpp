/*
 * Allocates a colour texture and a stencil renderbuffer of one size and joins them into a
 * framebuffer that the driver has accepted. create() checks the size and allocate() makes the GL
 * objects; the caller gets a complete framebuffer or null, and on null the GlObject members delete
 * what was already generated. The framebuffer binding is put back afterwards, the texture and
 * renderbuffer bindings are not.
 */
#include "engine/render/Framebuffer.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace orvell {

std::unique_ptr<Framebuffer> Framebuffer::create(Size pixels) {
    const auto isSide = [](float side) { return side >= 1 && side <= Bitmap::kMaxSide; };
    auto result = std::make_unique<Framebuffer>();
    // Rounds down to whole pixels, so 100.7 by 50.2 becomes 100 by 50, which is also what size()
    // reports.
    result->m_size = {std::floor(pixels.width), std::floor(pixels.height)};
    if (isSide(pixels.width) && isSide(pixels.height) && result->allocate()) return result;
    logError("Cannot make an off-screen picture of %g by %g pixels", pixels.width, pixels.height);
    return nullptr;
}

bool Framebuffer::allocate() {
    const auto width = static_cast<GLsizei>(m_size.width);
    const auto height = static_cast<GLsizei>(m_size.height);

    m_color = GlObject::generate(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_color.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    m_stencil = GlObject::generate(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    // Something else may be in the middle of being drawn.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    m_framebuffer = GlObject::generate(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.name());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Must run for an incomplete framebuffer too, so the check's result is kept until after it.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

}  // namespace orvell
