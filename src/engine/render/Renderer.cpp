/*
 * Turns rectangles and images into quads for a DrawQueue and keeps the OpenGL state they are drawn
 * under. drawImage() drops or simplifies what it can, drawPiece() computes corners, and drawQuad()
 * hands them to the queue. Targets form a stack with the frame at the bottom, each with its own
 * clip rectangles and stencil depth. The queue draws with whatever state is set when it is
 * flushed, so a change of target, clip, stencil or colour mask has to flush first.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/text/BitmapFont.h"

namespace orvell {
namespace {

constexpr Rgba kBackground = Rgba::of(kBlack);
/// Each level of stencil clipping has one bit of the stencil buffer. Deeper levels do not clip.
constexpr int kStencilBits = 8;

/// Has no width or no height when the two do not meet.
Rect overlapOf(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // For spans 0 to 10 and 20 to 30, x is 20 and the width would be -10, so it is held at 0.
    return {x, y, std::max(0.0f, std::min(a.maxX(), b.maxX()) - x),
            std::max(0.0f, std::min(a.maxY(), b.maxY()) - y)};
}

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect mapRect(const Rect& part, const Rect& from, const Rect& to) {
    // `from` needs a width and a height, as both are divisors. Either scale may be negative, which
    // drawImage() uses to flip y.
    const float scaleX = to.width / from.width;
    const float scaleY = to.height / from.height;
    return {to.x + (part.x - from.x) * scaleX, to.y + (part.y - from.y) * scaleY, part.width * scaleX,
            part.height * scaleY};
}

// The same area measured from its other edge, with a negative height. Applying it twice gives the
// first rectangle back.
Rect upsideDown(const Rect& rect) {
    return {rect.x, rect.maxY(), rect.width, -rect.height};
}

// Scaling and mirroring pass; a quarter turn does not, though its edges are also straight.
bool isUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Passes a rectangle to glViewport or glScissor.
void sendRect(decltype(glScissor) function, const Rect& pixels) {
    // Edges are rounded, not sizes, so neighbours still meet: 10.4 to 15.6 becomes 10 to 16, and a
    // rectangle starting at 15.6 starts at 16 too.
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    function(whole(pixels.x), whole(pixels.y), whole(pixels.maxX()) - whole(pixels.x),
             whole(pixels.maxY()) - whole(pixels.y));
}

}  // namespace

struct Renderer::Target {
    GLuint framebuffer = 0;
    /// In pixels.
    Rect viewport;
    /// What the viewport shows, in design units.
    Size area;
    /// Each lies within the one before.
    std::vector<Rect> clipRects{};
    // Counts levels beyond kStencilBits as well, so that each popStencil() matches its push.
    int stencilDepth = 0;

    Rect visibleRect() const { return clipRects.empty() ? Rect::ofSize(area) : clipRects.back(); }
};

Renderer::Renderer()
    : m_queue(std::make_unique<DrawQueue>()),
      m_targets(1),
      m_textures(RefPtr<TextureCache>::adopt(new TextureCache)),
      m_spriteFrames(std::make_unique<SpriteFrameCache>()),
      m_fonts(std::make_unique<FontCache>()),
      m_shaders(std::make_unique<ShaderCache>()) {}

// Defined here because the header only forward-declares the classes that the unique pointers
// delete.
Renderer::~Renderer() = default;

// --- Frames and targets

void Renderer::beginFrame(const View& view) {
    Target frame{0, view.viewport(), view.designSize()};
    if (view.isOffscreen()) {
        if (!m_offscreenFrame || m_offscreenFrame->size() != frame.viewport.size()) {
            m_offscreenFrame = Framebuffer::create(frame.viewport.size());
        }
        if (m_offscreenFrame) frame.framebuffer = m_offscreenFrame->name();
    }
    // Replaces the whole stack, so targets and clips left from an earlier frame are gone.
    m_targets = {frame};
    // Also turns the scissor off, as the new frame has no clips; a leftover one would cut the
    // clearing of the bars short.
    activateTarget();
    // The bars. Clearing only them would have a software driver compile a shader for it.
    if (frame.viewport.size() != view.surfaceSize()) clearTarget(kBackground);
    m_queue->resetDrawCallCount();
    // The background waits in the queue, so a picture that hides the whole target can still cancel
    // it.
    m_queue->restart(kBackground);
}

void Renderer::endFrame() {
    flush();
    glFlush();
}

int Renderer::drawCallCount() const {
    return m_queue->drawCallCount();
}

Renderer::Target& Renderer::target() {
    return m_targets.back();
}

void Renderer::pushTarget(const Framebuffer& framebuffer, Size area) {
    // Must come before the push, because flush() takes its area from the top of the stack and
    // draws into the bound framebuffer.
    flush();
    m_targets.push_back({framebuffer.name(), Rect::ofSize(framebuffer.size()), area});
    activateTarget();
}

void Renderer::popTarget() {
    // The frame itself stays, so target() has an element to return.
    if (m_targets.size() == 1) return;
    flush();
    m_targets.pop_back();
    activateTarget();
}

void Renderer::activateTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, target().framebuffer);
    sendRect(glViewport, target().viewport);
    applyClips();
}

void Renderer::clear(Rgba color) {
    flush();
    clearTarget(color);
}

// --- Reading back

Bitmap Renderer::readFrame() {
    const Rect viewport = target().viewport;
    Bitmap bitmap = Bitmap::blank(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    readPixels(0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());

    const auto row = [&](int y) { return bitmap.pixels.begin() + y * bitmap.width * Bitmap::kBytesPerPixel; };
    // OpenGL gives the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    }
    return bitmap;
}

void Renderer::readPixels(int x, int y, int width, int height, std::uint8_t* rgba) {
    flush();
    const Rect& viewport = target().viewport;
    // Counted from the viewport's corner, so x = 5 in a viewport that starts at 100 reads column
    // 105, past the bar.
    glReadPixels(static_cast<int>(viewport.x) + x, static_cast<int>(viewport.y) + y, width, height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba);
}

// --- Drawing

bool Renderer::isInView(const Rect& worldRect) const {
    return m_targets.back().visibleRect().intersects(worldRect);
}

void Renderer::fillRect(const Rect& rect, const Affine& toWorld, Rgba color) {
    drawImage({}, {}, rect, toWorld, color);
}

void Renderer::drawImage(const Material& material, const Rect& source, const Rect& target,
                         const Affine& toWorld, Rgba color) {
    // A stencil shape goes on even at alpha 0, since at a threshold of 1 its whole quads count.
    if (color.a == 0 && !m_drawingStencil) return;
    // What a custom program makes of a picture cannot be known here.
    if (material.program || m_drawingStencil) return drawPiece(material, source, target, toWorld, color);

    const Rect bounds = toWorld.boundsOf(target);
    if (!isInView(bounds)) return;
    const Coverage* coverage = material.texture ? material.texture->coverageOf(source) : nullptr;
    const bool opaquePicture = !material.texture || (coverage && coverage->opaque);

    if (opaquePicture && color.a == kOpaque && material.blend != BlendMode::Additive) {
        // Comparing with the visible rectangle is enough, because all that waits has the same
        // clips.
        if (isUpright(toWorld) && hidesWholeTarget(bounds)) m_queue->restart(std::nullopt);
        drawPiece({material.texture, nullptr, BlendMode::Opaque}, source, target, toWorld, color);
    } else if (coverage && isUpright(toWorld) && material.blend != BlendMode::Opaque) {
        // Only when upright, because slanted pieces would show cracks between them.
        for (const Rect& piece : coverage->pieces) {
            // Texture y runs down and scene y runs up, hence the two flips. With a 10 by 10 source
            // on a 20 by 20 target at (0, 0), the top 4 rows map to y = 20 with height -8, which
            // flips to y = 12 with height 8.
            drawPiece(material, piece, upsideDown(mapRect(piece, source, upsideDown(target))), toWorld,
                      color);
        }
    } else {
        drawPiece(material, source, target, toWorld, color);
    }
}

/// Everything that waits in the queue, the clearing of the frame included, can then be left undrawn.
bool Renderer::hidesWholeTarget(const Rect& worldRect) {
    const Rect visible = target().visibleRect();
    return worldRect.contains(visible.origin()) && worldRect.contains({visible.maxX(), visible.maxY()});
}

void Renderer::drawPiece(const Material& material, const Rect& source, const Rect& target,
                         const Affine& toWorld, Rgba color) {
    const Rect part =
        material.texture ? mapRect(source, Rect::ofSize(material.texture->size()), {0, 0, 1, 1}) : Rect{};
    const Rgba tint = premultiplied(color);
    // Starts at the bottom left and goes counterclockwise; the bottom corners take the larger
    // texture y.
    drawQuad(material, {{{toWorld.apply({target.x, target.y}), tint, {part.x, part.maxY()}},
                         {toWorld.apply({target.maxX(), target.y}), tint, {part.maxX(), part.maxY()}},
                         {toWorld.apply({target.maxX(), target.maxY()}), tint, {part.maxX(), part.y}},
                         {toWorld.apply({target.x, target.maxY()}), tint, {part.x, part.y}}}});
}

void Renderer::drawQuad(const Material& material, const Quad& quad) {
    const Rect bounds = boundsOf(quad);
    if (bounds.width == 0 || bounds.height == 0 || !isInView(bounds)) return;

    // With corner alpha 0, a stencil shape would fail its alpha threshold, and a glow would leave
    // no trace in a render texture's alpha.
    const bool onFrame = m_targets.size() == 1 && !m_drawingStencil;
    if (material.blend != BlendMode::Additive || material.program || !onFrame) {
        return m_queue->add(material, quad);
    }

    // Colour without alpha is added by normal blending, so glows share a draw call with what surrounds them.
    Quad glow = quad;
    for (Vertex& corner : glow) {
        corner.color.a = 0;
    }
    m_queue->add({material.texture}, glow);
}

void Renderer::addCommand(const std::function<void()>& command) {
    // The command then runs at once and is not stored, so it may refer to the caller's locals.
    flush();
    command();
}

void Renderer::flush() {
    m_queue->flush(target().area);
}

void Renderer::setColorMask(ColorMask mask) {
    flush();
    glColorMask(mask.red, mask.green, mask.blue, mask.alpha);
}

// --- Clipping. Each change flushes first, so all that waits in the queue has the same clips.

void Renderer::pushClipRect(const Rect& worldRect) {
    flush();
    // Cut to the clip before it, so the last rectangle alone describes all the nesting.
    target().clipRects.push_back(overlapOf(worldRect, target().visibleRect()));
    applyClips();
}

void Renderer::popClipRect() {
    flush();
    target().clipRects.pop_back();
    applyClips();
}

void Renderer::pushStencil(const std::function<void()>& drawShape, float alphaThreshold, bool inverted) {
    flush();
    const int level = target().stencilDepth++;
    if (level < kStencilBits) {
        const GLint bit = 1 << level;
        glEnable(GL_STENCIL_TEST);
        // Limits both the clear and the shape to this level's bit, so the marks of outer levels
        // survive. The third level, with level = 2, owns bit 4.
        glStencilMask(static_cast<GLuint>(bit));
        glClearStencil(inverted ? bit : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        // The shape fails the test everywhere: it leaves its mark in the stencil and none in the picture.
        glStencilFunc(GL_NEVER, inverted ? 0 : bit, 0);
        // The first operation is the one for a failed test: it writes the bit, or 0 when inverted,
        // over a clear to the opposite value.
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);

        // Keeps drawImage() from culling the shape, splitting it, or dropping what waits in the
        // queue.
        m_drawingStencil = true;
        m_queue->setAlphaThreshold(alphaThreshold < 1 ? std::optional(alphaThreshold) : std::nullopt);
        drawShape();
        // The shape has to leave the queue while the threshold and the failing test still hold, or
        // it would be drawn into the picture.
        flush();
        m_queue->setAlphaThreshold(std::nullopt);
        m_drawingStencil = false;
    }
    applyClips();
}

void Renderer::popStencil() {
    flush();
    // The level's bit stays in the buffer, but is no longer tested, and the next push at this
    // level clears it.
    --target().stencilDepth;
    applyClips();
}

void Renderer::applyClips() {
    const Target& current = target();
    if (current.clipRects.empty()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // From design units to pixels: with an area of 400 by 300 in a viewport of 800 by 600 at
        // (0, 100), a clip at (100, 50) starts at pixel (200, 200).
        sendRect(glScissor, mapRect(current.visibleRect(), Rect::ofSize(current.area), current.viewport));
    }

    if (current.stencilDepth == 0) return glDisable(GL_STENCIL_TEST);
    // A pixel must carry the mark of each level: depth 3 gives 7, bits 1, 2 and 4. From depth 8 on
    // it stays 255.
    const GLint allLevels = (1 << std::min(current.stencilDepth, kStencilBits)) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, allLevels, static_cast<GLuint>(allLevels));
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace orvell
