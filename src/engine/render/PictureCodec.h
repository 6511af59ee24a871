// Picture files to bitmaps and back. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/TextureArchive.h"

namespace orvell {

/// WebP, PNG or a texture archive, told apart by content. Nothing when damaged or larger than a bitmap may
/// be.
std::optional<Bitmap> decodePicture(std::string_view bytes, const TextureKey& key = {});

enum class PngPacking { Fast, Tight };

/// Empty when the bitmap is.
std::string encodePng(const Bitmap& bitmap, PngPacking packing = PngPacking::Fast);
/// False, with a log line, when the file cannot be written.
bool savePng(const Bitmap& bitmap, const std::string& path);

/// The bitmap's pixels with their colours no longer multiplied by alpha.
std::vector<std::uint8_t> straightPixels(const Bitmap& bitmap);

}  // namespace orvell
