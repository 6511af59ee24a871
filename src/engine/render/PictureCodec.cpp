/*
 * Turns encoded picture bytes into bitmaps with premultiplied colour, and bitmaps back into PNG.
 * decodePicture() picks a decoder by the first bytes and premultiplies what the PNG and WebP
 * decoders return; encodePng() goes the other way through straightPixels(). Failures come back as
 * an empty optional or an empty string.
 */
#include "engine/render/PictureCodec.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Quad.h"

namespace orvell {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr int kAlpha = 3;

// Takes 64 bits so that PNG's unsigned 32-bit sides cannot turn negative on the way in.
bool fitsBitmap(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide;
}

// Opaque pixels would come out unchanged, so they are skipped. A channel of 200 at alpha 128
// becomes (25600 + 127) / 255 = 100.
void premultiply(Bitmap& bitmap) {
    for (std::size_t offset = 0; offset < bitmap.pixels.size(); offset += Bitmap::kBytesPerPixel) {
        std::uint8_t* pixel = &bitmap.pixels[offset];
        if (pixel[kAlpha] == kOpaque) continue;
        for (int channel = 0; channel < kAlpha; ++channel) {
            pixel[channel] = modulate(pixel[channel], pixel[kAlpha]);
        }
    }
}

std::optional<Bitmap> decodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    // The size comes from the header, so an oversized picture is turned away before any pixels are
    // allocated.
    if (!WebPGetInfo(data, bytes.size(), &width, &height) || !fitsBitmap(width, height)) return std::nullopt;

    Bitmap bitmap = Bitmap::blank(width, height);
    if (!WebPDecodeRGBAInto(data, bytes.size(), bitmap.pixels.data(), bitmap.pixels.size(),
                            width * Bitmap::kBytesPerPixel)) {
        return std::nullopt;
    }
    return bitmap;
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!fitsBitmap(image.width, image.height)) {
        // Reading stops between begin and finish here, so the decoder's state has to be released
        // by hand; png_image_finish_read() releases it itself.
        png_image_free(&image);
        return std::nullopt;
    }

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = Bitmap::blank(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

}  // namespace

std::optional<Bitmap> decodePicture(std::string_view bytes, const TextureKey& key) {
    // An archive's bitmap is returned as decoded, without premultiply(). Whatever is neither an
    // archive nor a PNG is tried as WebP.
    if (isTextureArchive(bytes)) return decodeTextureArchive(bytes, key);
    std::optional<Bitmap> bitmap = bytes.starts_with(kPngSignature) ? decodePng(bytes) : decodeWebp(bytes);
    if (bitmap) premultiply(*bitmap);
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap, PngPacking packing) {
    if (bitmap.pixels.empty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    if (packing == PngPacking::Fast) image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the encoded size. Writing replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straightPixels(bitmap).data(), 0,
                                   nullptr)) {
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    const std::string bytes = encodePng(bitmap);
    if (bytes.empty()) logError("%s: there is no picture to save", path.c_str());
    return !bytes.empty() && files::replace(path, bytes);
}

std::vector<std::uint8_t> straightPixels(const Bitmap& bitmap) {
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    for (std::size_t offset = 0; offset < pixels.size(); offset += Bitmap::kBytesPerPixel) {
        std::uint8_t* pixel = &pixels[offset];
        const int alpha = pixel[kAlpha];
        // Alpha 0 would divide by zero, and opaque colours are already straight.
        if (alpha == 0 || alpha == kOpaque) continue;
        for (int channel = 0; channel < kAlpha; ++channel) {
            // Rounding loses a little: 100 at alpha 128 gives 199, where premultiply() may have
            // started from 200. The limit is for colours brighter than their alpha, as 200 at
            // alpha 100 would give 510.
            pixel[channel] =
                static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
        }
    }
    return pixels;
}

}  // namespace orvell
