// Draws quads with OpenGL ES 2, as if in the order given and in as few calls as that allows.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Quad.h"

namespace orvell {

class DrawQueue;
class FontCache;
class Framebuffer;
class ShaderCache;
class SpriteFrameCache;
class TextureCache;
class View;

/// Which channels drawing may change.
struct ColorMask {
    bool red = true;
    bool green = true;
    bool blue = true;
    bool alpha = true;

    constexpr bool operator==(const ColorMask&) const = default;
};

/// Made once a view exists and destroyed before it. Textures and programs may outlive it, but then draw
/// nothing. Colours given to it have straight opacity.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Usually reached through textureCache(), spriteFrameCache(), fontCache() and shaderCache().
    TextureCache& textures() { return *m_textures; }
    SpriteFrameCache& spriteFrames() { return *m_spriteFrames; }
    FontCache& fonts() { return *m_fonts; }
    ShaderCache& shaders() { return *m_shaders; }

    // --- Frames

    /// Starts a black frame.
    void beginFrame(const View& view);
    void endFrame();
    /// Draw calls since the frame began.
    int drawCallCount() const;
    /// The frame just ended, without the bars, or the pushed target. Read a window before it is presented.
    Bitmap readFrame();

    // --- Drawing

    /// Whether anything drawn there could show.
    bool isInView(const Rect& worldRect) const;
    void fillRect(const Rect& rect, const Affine& toWorld, Rgba color);
    /// Stretches `source` (texture pixels from the top left) over `target`.
    void drawImage(const Material& material, const Rect& source, const Rect& target, const Affine& toWorld,
                   Rgba color);
    void drawQuad(const Material& material, const Quad& quad);

    /// Runs `command` in its turn: after all that was drawn before it, and before all that follows. The
    /// place to change a program's uniforms between two quads, or to read pixels.
    void addCommand(const std::function<void()>& command);
    /// Sends everything drawn so far to the target.
    void flush();

    void setColorMask(ColorMask mask);
    /// Copies pixels of the current target to `rgba`, which holds 4 * width * height bytes. Rows and `y`
    /// count from the bottom. Bytes for pixels outside the target are left as they are.
    void readPixels(int x, int y, int width, int height, std::uint8_t* rgba);

    // --- Clipping. Each push needs its pop; clips nest.

    void pushClipRect(const Rect& worldRect);
    void popClipRect();
    /// Limits drawing to the pixels that `drawShape` covers with an alpha above `alphaThreshold` (0 to 1;
    /// at 1 its whole quads count), or to all the others when `inverted`.
    void pushStencil(const std::function<void()>& drawShape, float alphaThreshold, bool inverted);
    void popStencil();

    /// Draws into `framebuffer`, which shows the scene from (0, 0) to `area`, until popTarget().
    void pushTarget(const Framebuffer& framebuffer, Size area);
    void popTarget();
    void clear(Rgba color);

private:
    struct Target;

    Target& target();
    void activateTarget();
    void applyClips();
    bool hidesWholeTarget(const Rect& worldRect);
    void drawPiece(const Material& material, const Rect& source, const Rect& target, const Affine& toWorld,
                   Rgba color);

    std::unique_ptr<DrawQueue> m_queue;
    /// The frame, then the render textures that are being drawn into.
    std::vector<Target> m_targets;
    std::unique_ptr<Framebuffer> m_offscreenFrame;
    bool m_drawingStencil = false;

    RefPtr<TextureCache> m_textures;
    std::unique_ptr<SpriteFrameCache> m_spriteFrames;
    std::unique_ptr<FontCache> m_fonts;
    std::unique_ptr<ShaderCache> m_shaders;
};

}  // namespace orvell
