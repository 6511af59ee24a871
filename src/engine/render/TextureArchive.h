// The keyed, compressed texture files of sprite sheets (docs/resource-formats.md).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace orvell {

using TextureKey = std::array<std::uint32_t, 4>;

bool isTextureArchive(std::string_view bytes);
std::string encodeTextureArchive(const Bitmap& bitmap, const TextureKey& key);
/// Nothing when the file is damaged or was made with another key.
std::optional<Bitmap> decodeTextureArchive(std::string_view bytes, const TextureKey& key);

}  // namespace orvell
