// Pixel-exact overlap of two sprites with one parent, by drawing each into a colour channel of its own.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace orvell {

class RenderTexture;
class Sprite;

/// The first sprite counts where it has some red, and the second where it has some green. PixelCollision
/// takes sprites of any colour, anywhere in the scene.
class CollisionDetection {
public:
    static CollisionDetection* GetInstance();

    /// Without `pixelPerfect` only the bounding boxes are compared. `canvas` is drawn over.
    bool areTheSpritesColliding(Sprite* first, Sprite* second, bool pixelPerfect, RenderTexture* canvas);
    /// The same through the caller's buffer. An area with more pixels than that holds is cut into pieces.
    static bool areSpritesColliding(Sprite* first, Sprite* second, bool pixelPerfect, RenderTexture* canvas,
                                    std::span<Rgba> buffer);
    /// Whether the sprite has some red at a pixel.
    static bool collideAtPoint(Sprite* sprite, Vec2 pixel);

private:
    static constexpr std::size_t kBufferPixels = 10'000;

    std::vector<Rgba> m_buffer = std::vector<Rgba>(kBufferPixels);
};

}  // namespace orvell
