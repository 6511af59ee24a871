/*
 * Holds a decoded picture in memory until the first bind or coverage query, then sends it to
 * OpenGL and drops the pixels. Both entry points call upload first, so either needs a current
 * context the first time. The coverage map is made in that same step, while the pixels are still
 * at hand.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace orvell {
namespace {

// Keeps the upper four bits of each channel, red in the highest: the bytes FF 80 00 FF become
// F80F.
std::vector<std::uint16_t> packTo4444(const Bitmap& bitmap) {
    std::vector<std::uint16_t> packed(bitmap.pixels.size() / Bitmap::kBytesPerPixel);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const std::uint8_t* pixel = &bitmap.pixels[i * Bitmap::kBytesPerPixel];
        packed[i] = static_cast<std::uint16_t>((pixel[0] >> 4) << 12 | (pixel[1] >> 4) << 8 |
                                               (pixel[2] >> 4) << 4 | pixel[3] >> 4);
    }
    return packed;
}

}  // namespace

Texture::Texture(Bitmap bitmap, PixelFormat format)
    : m_size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)},
      m_format(format),
      m_waiting(std::move(bitmap)) {}

bool Texture::bind() {
    upload();
    glBindTexture(GL_TEXTURE_2D, m_object.name());
    return m_object.name() != 0;
}

const Coverage* Texture::coverageOf(const Rect& region) {
    upload();
    return m_coverage.of(region);
}

void Texture::upload() {
    if (m_waiting.pixels.empty()) return;
    // Emptying m_waiting marks the upload as done, and the local copy frees the pixels on return.
    const Bitmap bitmap = std::exchange(m_waiting, {});
    m_coverage = CoverageMap(bitmap);

    m_object = GlObject::generate(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_object.name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed. GL's default of 4 would expect padding: three 16-bit pixels take 6
    // bytes, but it would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto send = [&](GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, type, pixels);
    };
    if (m_format == PixelFormat::Rgba4444) {
        send(GL_UNSIGNED_SHORT_4_4_4_4, packTo4444(bitmap).data());
    } else {
        send(GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

}  // namespace orvell
