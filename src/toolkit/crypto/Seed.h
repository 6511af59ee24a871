// The SEED block cipher (RFC 4269), and CBC mode with PKCS#5 padding on top of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvell {

constexpr std::size_t kSeedBlockSize = 16;

/// A block, a key or an initialisation vector.
using SeedBlock = std::array<std::uint8_t, kSeedBlockSize>;
using SeedRoundKeys = std::array<std::uint32_t, 32>;

/// The first 16 bytes of a text, filled up with zeros.
SeedBlock seedBlockOf(std::string_view bytes);

void SeedRoundKey(SeedRoundKeys& roundKeys, const SeedBlock& key);
void SeedEncrypt(SeedBlock& block, const SeedRoundKeys& roundKeys);
void SeedDecrypt(SeedBlock& block, const SeedRoundKeys& roundKeys);

namespace qvutils {

constexpr std::size_t kSeedMaxPlainBytes = 10239;
constexpr std::size_t kSeedMaxCipherBytes = 102400;

// For both, `input` may be a view of `output`.

/// Gives the length of the ciphertext; -1, with `output` empty, for input that is too long.
int SEED_CBC_PKCS5_ENCRYPT(const SeedBlock& key, const SeedBlock& iv, std::string_view input,
                           std::string& output);
/// Gives the length of the plaintext, which `output` holds followed by its padding. -1, with `output` empty,
/// for input that is too long or whose last byte is no padding length. A partial last block is filled up with
/// zeros.
int SEED_CBC_PKCS5_DECRYPT(const SeedBlock& key, const SeedBlock& iv, std::string_view input,
                           std::string& output);

}  // namespace qvutils
}  // namespace orvell
