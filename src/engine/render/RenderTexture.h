// An off-screen picture that nodes can be drawn into and read back from.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Framebuffer.h"

namespace orvell {

/// Between begin() and end(), all that the director's renderer draws lands here, in or outside a frame:
///
///     canvas->beginWithClear({});
///     sprite->visit(director().renderer(), {});
///     director().renderer().readPixels(x, y, 1, 1, rgba);
///     canvas->end();
class RenderTexture : public Ref {
public:
    /// Shows the scene from (0, 0) to `size`, and starts transparent. Null when it cannot be made.
    static RenderTexture* create(Size size) { return makeInitialized<RenderTexture>(size); }
    bool init(Size size);

    Size size() const { return m_size; }

    void begin();
    void beginWithClear(Rgba color);
    void end();

    Bitmap toBitmap();

private:
    Size m_size;
    std::unique_ptr<Framebuffer> m_framebuffer;
};

}  // namespace orvell
