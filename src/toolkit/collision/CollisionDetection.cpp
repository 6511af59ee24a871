/*
 * Tests sprites for shared pixels by drawing them into an off-screen canvas and reading the pixels
 * back. Colour masks let the first sprite write only red and the second only green, so a pixel
 * with both belongs to both. Cheap tests come first: sprites whose bounding boxes do not meet are
 * never drawn. The canvas must stay the render target until the pixels have been read, so reading
 * comes before end().
 */
#include "toolkit/collision/CollisionDetection.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "toolkit/collision/PixelArea.h"

namespace orvell {
namespace {

constexpr ColorMask kRedOnly{.green = false, .blue = false};
constexpr ColorMask kGreenOnly{.red = false, .blue = false};

void drawMasked(Sprite& sprite, ColorMask mask) {
    Renderer& renderer = director().renderer();
    renderer.setColorMask(mask);
    sprite.visit(renderer, {});
    // The mask stays set in the renderer, so it is put back to the default, or whatever is drawn
    // next would lose channels.
    renderer.setColorMask({});
}

/// Reads the area in pieces that fit the buffer, which must not be empty.
bool hasRedOnGreen(const PixelArea& area, std::span<Rgba> buffer) {
    const int capacity = static_cast<int>(std::min<std::size_t>(buffer.size(), area.count()));
    const int columns = std::min(area.width, capacity);
    // For an area of 300 by 50 and a buffer of 10,000 pixels, a piece is 300 wide and 33 high, so
    // two reads of 33 and 17 rows cover it. A buffer of 100 pixels gives pieces of 100 by 1.
    const int rows = capacity / columns;
    const auto isShared = [](Rgba pixel) { return pixel.r != 0 && pixel.g != 0; };
    for (int y = 0; y < area.height; y += rows) {
        for (int x = 0; x < area.width; x += columns) {
            const PixelArea piece{area.x + x, area.y + y, std::min(columns, area.width - x),
                                  std::min(rows, area.height - y)};
            if (std::ranges::any_of(piece.readInto(buffer), isShared)) return true;
        }
    }
    return false;
}

}  // namespace

CollisionDetection* CollisionDetection::GetInstance() {
    static CollisionDetection instance;
    return &instance;
}

bool CollisionDetection::areTheSpritesColliding(Sprite* first, Sprite* second, bool pixelPerfect,
                                                RenderTexture* canvas) {
    return areSpritesColliding(first, second, pixelPerfect, canvas, m_buffer);
}

bool CollisionDetection::areSpritesColliding(Sprite* first, Sprite* second, bool pixelPerfect,
                                             RenderTexture* canvas, std::span<Rgba> buffer) {
    if (!first->boundingBox().intersects(second->boundingBox())) return false;
    if (!pixelPerfect) return true;
    if (!canvas) return false;
    const auto area =
        PixelArea::on(canvas->size(), intersectionInPixels(first->boundingBox(), second->boundingBox()));
    // An empty area or buffer would give pieces of no columns, and hasRedOnGreen would divide by
    // zero.
    if (area.count() == 0 || buffer.empty()) return false;

    std::ranges::fill(buffer, Rgba{});
    canvas->beginWithClear({});
    drawMasked(*first, kRedOnly);
    drawMasked(*second, kGreenOnly);
    const bool overlap = hasRedOnGreen(area, buffer);
    canvas->end();
    return overlap;
}

bool CollisionDetection::collideAtPoint(Sprite* sprite, Vec2 pixel) {
    RenderTexture* canvas = RenderTexture::create(director().designSize());
    if (!canvas) return false;
    Rgba color;
    canvas->beginWithClear({});
    drawMasked(*sprite, kRedOnly);
    PixelArea::on(canvas->size(), {pixel.x, pixel.y, 1, 1}).readInto({&color, 1});
    canvas->end();
    return color.r != 0;
}

}  // namespace orvell
