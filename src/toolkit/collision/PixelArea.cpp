/*
 * Turns rectangles into whole pixels of a render texture and reads those pixels back. The
 * intersection of two shapes goes through PixelArea::on, which cuts it to the canvas, and then
 * through readInto.
 */
#include "toolkit/collision/PixelArea.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orvell {

PixelArea PixelArea::on(Size canvas, const Rect& pixels) {
    const Size limit = canvas * director().contentScale();
    // Clamped before the cast, so the result lies on the canvas: a rectangle from -3 to 7 becomes
    // 0 to 7, with a width of 7.
    const auto cut = [](float value, float end) { return static_cast<int>(std::clamp(value, 0.0f, end)); };
    const int left = cut(pixels.x, limit.width);
    const int bottom = cut(pixels.y, limit.height);
    return {left, bottom, std::max(0, cut(pixels.maxX(), limit.width) - left),
            std::max(0, cut(pixels.maxY(), limit.height) - bottom)};
}

std::span<Rgba> PixelArea::readInto(std::span<Rgba> buffer) const {
    static_assert(sizeof(Rgba) == Bitmap::kBytesPerPixel);
    if (count() == 0 || std::cmp_greater(count(), buffer.size())) return {};
    director().renderer().readPixels(x, y, width, height, reinterpret_cast<std::uint8_t*>(buffer.data()));
    return buffer.first(count());
}

Rect intersectionInPixels(const Rect& first, const Rect& second) {
    const float scale = director().contentScale();
    const float left = std::max(first.x, second.x);
    const float bottom = std::max(first.y, second.y);
    // Rectangles that lie apart give a negative size: 0 to 10 and 15 to 20 give a width of -5.
    // PixelArea::on makes that 0.
    return {left * scale, bottom * scale, (std::min(first.maxX(), second.maxX()) - left) * scale,
            (std::min(first.maxY(), second.maxY()) - bottom) * scale};
}

}  // namespace orvell
