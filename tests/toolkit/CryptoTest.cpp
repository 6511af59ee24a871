// Base64, the value store, and the SEED cipher against its published examples and OpenSSL.
#include <gmock/gmock.h>

#include "support/Process.h"
#include "support/TempDir.h"
#include "toolkit/crypto/Base64.h"
#include "toolkit/crypto/Seed.h"
#include "toolkit/crypto/UVarEncrypt.h"

namespace orvell::test {
namespace {

using namespace std::string_literals;

// Checks text coding, a store of named values and a block cipher, the cipher in steps: single
// blocks against known results, then whole texts against the openssl program, then use in place
// and refusals. Key and start block are kept as hex text because openssl takes them in that form,
// and blockFromHex() turns them into bytes for the code under test. The CBC functions return the
// length of their result, or -1 when they refuse the input.
constexpr const char* kKey = "4706480851e61be85d74bfb3fd956185";
constexpr const char* kIv = "83a2f8a288641fb9a4e9a5cc2f131c7d";

SeedBlock blockFromHex(const std::string& hex) {
    SeedBlock block{};
    // Two digits make one byte, so "ee54" starts with 0xEE, or 238. Text that ends before the
    // sixteenth byte makes stoi() or substr() throw.
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }
    return block;
}

std::string encryptWithOpenSsl(const std::string& plain) {
    const TempDir folder;
    // OpenSSL 3 keeps SEED in its legacy provider. Naming one provider stops the default one from
    // loading by itself, so both are named.
    Process openssl({"openssl", "enc", "-seed-cbc", "-provider", "legacy", "-provider", "default", "-K", kKey,
                     "-iv", kIv, "-in", folder.write("plain", plain), "-out", folder.pathOf("cipher")});
    EXPECT_EQ(openssl.wait(), 0) << openssl.log();
    return folder.read("cipher");
}

TEST(Base64, CodesTheStandardExamplesAndStopsAtAForeignCharacter) {
    // The last example needs the s suffix, or its leading zero byte would end the string. Its 24
    // bits split into 0, 15, 47 and 63, which are A, P, v and /.
    const std::pair<std::string, const char*> examples[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob", "Zm9vYg=="}, {"\0\xfb\xff"s, "APv/"}};
    for (const auto& [bytes, coded] : examples) {
        EXPECT_EQ(base64_encode(bytes), coded);
        EXPECT_EQ(base64_decode(coded), bytes);
    }
    // Missing padding is accepted, so "Zm8" gives "fo". A single character holds only 6 bits, too
    // few for a byte, and gives nothing.
    for (const auto& [coded, bytes] :
         {std::pair{"Zm8", "fo"}, {"Zm9v\nYmFy", "foo"}, {"Zm9v=Zm9v", "foo"}, {"Z", ""}, {"*Zm9v", ""}}) {
        EXPECT_EQ(base64_decode(coded), bytes);
    }
}

TEST(UVarEncrypt, GivesTheDefaultOnlyForAMissingOrEmptyValue) {
    UVarEncrypt store;
    EXPECT_EQ(store.GetVarString("x", "none"), "none");
    // Text that is present but not a number counts as 0, not as the default. Leading spaces are
    // skipped and reading stops at the first character that is no digit, so " 12abc" gives 12.
    for (const auto& [text, number] : {std::pair{"", 7}, {"0", 0}, {"abc", 0}, {" 12abc", 12}, {"-5", -5}}) {
        store.SetVarString("x", text);
        EXPECT_EQ(store.GetVarInt32("x", 7), number) << text;
    }
    // The value does not fit into 32 bits, so a narrower step on the way would change it.
    store.SetVarInt64("x", 5'000'000'000);
    EXPECT_EQ(store.GetVarInt64("x"), 5'000'000'000);
    store.SetVar("x", "\0\xff"s);
    EXPECT_EQ(store.GetVar("x"), "\0\xff"s);
}

TEST(Seed, GivesThePublishedResultsBothWays) {
    const std::array<const char*, 3> examples[] = {
        {"00000000000000000000000000000000", "000102030405060708090a0b0c0d0e0f",
         "5ebac6e0054e166819aff1cc6d346cdb"},
        {kKey, kIv, "ee54d13ebcae706d226bc3142cd40d4a"},
    };
    for (const auto& [key, plain, cipher] : examples) {
        SeedRoundKeys roundKeys;
        SeedRoundKey(roundKeys, blockFromHex(key));
        SeedBlock block = blockFromHex(plain);
        SeedEncrypt(block, roundKeys);
        EXPECT_EQ(block, blockFromHex(cipher));
        // The block is changed in place, so this starts from the cipher text just checked, and the
        // same round keys serve both directions.
        SeedDecrypt(block, roundKeys);
        EXPECT_EQ(block, blockFromHex(plain));
    }
}

TEST(Seed, CbcAgreesWithOpenSsl) {
    // Padding always adds 1 to 16 bytes: 15 grows to 16, while 0 and 16 gain a whole block and
    // become 16 and 32. The longest text here, 10239, becomes 10240.
    for (const int length : {0, 15, 16, 10239}) {
        std::string plain, cipher, back;
        for (int i = 0; i < length; ++i) {
            plain += static_cast<char>(i * 7);
        }
        EXPECT_EQ(qvutils::SEED_CBC_PKCS5_ENCRYPT(blockFromHex(kKey), blockFromHex(kIv), plain, cipher),
                  16 * (length / 16 + 1));
        EXPECT_TRUE(cipher == encryptWithOpenSsl(plain)) << length;
        EXPECT_EQ(qvutils::SEED_CBC_PKCS5_DECRYPT(blockFromHex(kKey), blockFromHex(kIv), cipher, back),
                  length);
        // Only the beginning is compared, because the returned length, not the size of the string,
        // says how much is text.
        EXPECT_TRUE(back.starts_with(plain)) << length;
    }
}

TEST(Seed, CbcWorksInPlace) {
    std::string text = "the same text in and out";
    // The text has 24 bytes and is padded to 32. Input and output are the same string, so the
    // input must not be lost before it has been read.
    EXPECT_EQ(qvutils::SEED_CBC_PKCS5_ENCRYPT({}, {}, text, text), 32);
    EXPECT_EQ(qvutils::SEED_CBC_PKCS5_DECRYPT({}, {}, text, text), 24);
    EXPECT_THAT(text, testing::StartsWith("the same text in and out"));
}

TEST(Seed, CbcRefusesLongInputAndBadPadding) {
    std::string out;
    EXPECT_EQ(qvutils::SEED_CBC_PKCS5_ENCRYPT({}, {}, std::string(10240, 'x'), out), -1);
    EXPECT_EQ(qvutils::SEED_CBC_PKCS5_DECRYPT({}, {}, std::string(102401, 'x'), out), -1);
    EXPECT_EQ(qvutils::SEED_CBC_PKCS5_DECRYPT({}, {}, "", out), 0);
    // Valid padding ends in a byte from 1 to 16, and these two lie just outside. Encrypting adds a
    // second block with proper padding; cutting the result to 16 bytes removes it, so the bad byte
    // becomes the last one.
    for (const char lastByte : {0, 17}) {
        std::string cipher;
        qvutils::SEED_CBC_PKCS5_ENCRYPT({}, {}, std::string(16, lastByte), cipher);
        EXPECT_EQ(qvutils::SEED_CBC_PKCS5_DECRYPT({}, {}, cipher.substr(0, 16), out), -1);
        EXPECT_EQ(out, "");
    }
}

}  // namespace
}  // namespace orvell::test
