/*
 * Turns drawings into bitmaps and bitmaps into file bytes, with librsvg and cairo for drawing and
 * libwebp for encoding. Bitmaps hold premultiplied RGBA here, so cairo's pixels only have their
 * channels reordered, while the WebP encoder is handed straight colours. SVG documents are
 * rendered through the same cairo canvas that other callers paint on. Failures of the libraries
 * end as a BakeError that names the source or the output.
 */
#include "baker/core/Image.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/render/PictureCodec.h"
#include "engine/render/Quad.h"

namespace orvell::baker {
namespace {

constexpr int kAlpha = 3;
constexpr int kStep = Bitmap::kBytesPerPixel;

// Answers an empty string on failure, which encodeImage turns into an error.
std::string encodeWebp(const Bitmap& picture, int quality) {
    // The higher efforts take many times as long for a few percent of the size.
    constexpr int kEffort = 1;
    WebPConfig config;
    WebPPicture input;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&input)) return {};
    if (quality == kLossless) {
        WebPConfigLosslessPreset(&config, kEffort);
    } else {
        config.quality = static_cast<float>(quality);
        config.method = kEffort + 1;
    }

    std::string bytes;
    // Keeps the pixels as ARGB instead of converting them to YUV on import, which would already
    // lose colour.
    input.use_argb = 1;
    input.width = picture.width;
    input.height = picture.height;
    input.custom_ptr = &bytes;
    // Called with one piece of the output after another; returning 1 tells the encoder to go on.
    // It has no captures, as a C function pointer is needed, so the string travels in custom_ptr.
    input.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const auto pixels = straightPixels(picture);
    // A failed import skips the encoding, and the picture is freed either way.
    const bool encoded =
        WebPPictureImportRGBA(&input, pixels.data(), picture.width * kStep) && WebPEncode(&config, &input);
    WebPPictureFree(&input);
    return encoded ? bytes : std::string();
}

}  // namespace

Bitmap drawWithCairo(int width, int height, const std::function<void(cairo_t*)>& paint) {
    Bitmap bitmap = Bitmap::blank(width, height);
    {
        // Cairo paints straight into the bitmap's own memory. The inner block destroys the context
        // and then the surface before the loop below rearranges those bytes.
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height,
                                                width * kStep),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
        paint(cairo.get());
        cairo_surface_flush(surface.get());
    }
    // Cairo stores a pixel as one 32-bit word in the machine's byte order, with alpha on top. The
    // word 0x80402010 becomes the bytes 40, 20, 10, 80, whichever order the machine uses.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += kStep) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, &bitmap.pixels[i], sizeof argb);
        bitmap.pixels[i] = argb >> 16;
        bitmap.pixels[i + 1] = argb >> 8;
        bitmap.pixels[i + 2] = argb;
        bitmap.pixels[i + kAlpha] = argb >> 24;
    }
    return bitmap;
}

Bitmap renderSvg(std::string_view svg, int width, int height, const Path& source) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    // Without a drawing the canvas stays blank and `error` still holds the reason from loading.
    // Otherwise rendering may set it, so one check afterwards covers both.
    Bitmap bitmap = drawWithCairo(width, height, [&](cairo_t* cairo) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        if (drawing) rsvg_handle_render_document(drawing.get(), cairo, &viewport, &error);
    });
    if (error) {
        // Copied, because the message is freed together with the error.
        const std::string problem = error->message;
        g_error_free(error);
        throw BakeError(source, problem);
    }
    return bitmap;
}

void drawOver(Bitmap& canvas, const Bitmap& picture, int x, int y) {
    // The bounds do the clipping: with y = -3 the first three rows are skipped, and a picture
    // wholly outside leaves both loops empty.
    for (int row = std::max(0, -y); row < std::min(picture.height, canvas.height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(picture.width, canvas.width - x); ++column) {
            const std::uint8_t* top = &picture.pixels[kStep * (row * picture.width + column)];
            std::uint8_t* below = &canvas.pixels[kStep * ((y + row) * canvas.width + x + column)];
            for (int channel = 0; channel < kStep; ++channel) {
                // The top colour is premultiplied and is added whole; what lies below is weakened
                // by the top's alpha. Alpha itself follows the same formula.
                below[channel] =
                    std::min<int>(kOpaque, top[channel] + modulate(below[channel], kOpaque - top[kAlpha]));
            }
        }
    }
}

std::string encodeImage(const Bitmap& picture, const Path& name, int quality) {
    std::string bytes;
    if (name.extension() == ".png") bytes = encodePng(picture, PngPacking::Tight);
    if (name.extension() == ".webp") bytes = encodeWebp(picture, quality);
    // Catches an unknown extension as well as a failed encoding, since both leave the bytes empty.
    if (bytes.empty()) throw BakeError(name, "cannot be encoded as PNG or WebP");
    return bytes;
}

Bitmap readImage(const Path& file) {
    std::optional<Bitmap> picture = decodePicture(readFile(file));
    if (!picture) throw BakeError(file, "is no WebP or PNG picture");
    return std::move(*picture);
}

}  // namespace orvell::baker
