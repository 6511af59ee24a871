// Drawing, combining and encoding pictures in memory.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>

#include "baker/core/Job.h"
#include "engine/render/Bitmap.h"

namespace orvell::baker {

/// What `paint` draws on a transparent canvas.
Bitmap drawWithCairo(int width, int height, const std::function<void(cairo_t*)>& paint);
/// An SVG document fitted into the given size. `source` is named when it is broken.
Bitmap renderSvg(std::string_view svg, int width, int height, const Path& source);

/// Lays `picture` over `canvas` with its top left at (x, y), clipped to the canvas.
void drawOver(Bitmap& canvas, const Bitmap& picture, int x, int y);

/// The WebP quality that changes no pixel.
constexpr int kLossless = 100;

/// The bytes of a PNG or WebP file, by the extension of `name`. Only WebP has a `quality`.
std::string encodeImage(const Bitmap& picture, const Path& name, int quality = kLossless);
Bitmap readImage(const Path& file);

}  // namespace orvell::baker
