/*
 * Writes and reads a small picture container: the magic, width and height as big-endian words,
 * then a zlib stream XORed with the repeated key. The header stays unmasked, so a file can be
 * recognised and its size checked without the key. Decoding tests the size claims before it
 * allocates, then accepts only a stream that fills the picture exactly.
 */
#include "engine/render/TextureArchive.h"

#include <zlib.h>

namespace orvell {
namespace {

constexpr std::string_view kMagic = "OVTX";
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kHeaderSize = kMagic.size() + 2 * kWordSize;
/// Deflate cannot shrink data further than this, so a header that promises more is lying.
constexpr std::size_t kBestCompressionRatio = 1032;

// Highest byte first on any machine: 258 is written as 00 00 01 02.
void appendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(word >> shift);
    }
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(offset, kWordSize)) {
        // Without the cast, a byte from 80 up could be sign-extended where char is signed and
        // overwrite the bits already read.
        word = word << 8 | static_cast<std::uint8_t>(byte);
    }
    return word;
}

// XOR undoes itself, so the same call masks and unmasks. The mask is 16 bytes long, so byte 16
// meets mask byte 0 again.
void toggleMask(std::string& bytes, const TextureKey& key) {
    std::string mask;
    for (const std::uint32_t word : key) {
        appendWord(mask, word);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= mask[i % sizeof key];
    }
}

}  // namespace

bool isTextureArchive(std::string_view bytes) {
    return bytes.starts_with(kMagic);
}

std::string encodeTextureArchive(const Bitmap& bitmap, const TextureKey& key) {
    // The worst-case size for zlib's output; compress then sets it to the real length, to which
    // the string is cut.
    uLongf size = compressBound(bitmap.pixels.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, bitmap.pixels.data(), bitmap.pixels.size());
    packed.resize(size);
    toggleMask(packed, key);

    std::string header(kMagic);
    appendWord(header, bitmap.width);
    appendWord(header, bitmap.height);
    return header + packed;
}

std::optional<Bitmap> decodeTextureArchive(std::string_view bytes, const TextureKey& key) {
    if (!isTextureArchive(bytes) || bytes.size() <= kHeaderSize) return std::nullopt;
    const std::size_t width = wordAt(bytes, kMagic.size());
    const std::size_t height = wordAt(bytes, kMagic.size() + kWordSize);
    // Bounding both sides first also bounds the product computed below.
    if (width < 1 || height < 1 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) return std::nullopt;

    std::string packed(bytes.substr(kHeaderSize));
    // Stops a tiny file from claiming a huge allocation: 1024 by 1024 at four bytes a pixel is
    // 4194304 bytes, so at least 4065 packed bytes must be present.
    if (width * height * Bitmap::kBytesPerPixel > packed.size() * kBestCompressionRatio) return std::nullopt;
    toggleMask(packed, key);

    Bitmap bitmap = Bitmap::blank(static_cast<int>(width), static_cast<int>(height));
    uLongf size = bitmap.pixels.size();
    const auto* source = reinterpret_cast<const Bytef*>(packed.data());
    // zlib reports an error if the stream is broken or too long for the buffer; the size
    // comparison catches one that ends early.
    const bool whole = uncompress(bitmap.pixels.data(), &size, source, packed.size()) == Z_OK &&
                       size == bitmap.pixels.size();
    return whole ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace orvell
