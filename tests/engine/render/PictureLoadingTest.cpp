// Pictures and sheets from files, sound and damaged.
#include "engine/io/Files.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two by two pixels of half-transparent orange, lossless.
constexpr char kWebpBytes[] =
    "\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x10\x00\x00\x00"
    "\x2f\x01\x40\x00\x10\x07\x50\xc0\xfe\x47\x01\x03\x11\xd1\xff\x00";
// The length is given because the bytes contain zeros, at which a view made from the pointer alone
// would end; the 1 taken off is the literal's own terminator.
constexpr std::string_view kWebp(kWebpBytes, sizeof kWebpBytes - 1);

using PictureLoadingTest = EngineTest;

TEST_F(PictureLoadingTest, EveryFormatDecodesPremultipliedAndRefusesTruncation) {
    const Bitmap orange = solidBitmap(2, 2, {255, 128, 0, 128});
    for (const std::string& bytes :
         {std::string(kWebp), encodePng(orange), encodeTextureArchive(orange, {})}) {
        const auto bitmap = decodePicture(bytes);
        ASSERT_TRUE(bitmap);
        // Colour is multiplied by alpha 128/255: red 255 becomes 128 and green 128 becomes 64.
        EXPECT_THAT(bitmap->at(1, 1), looksLike({128, 64, 0, 128}));
        // Starts with the empty string and cuts at every length below two thirds; nothing is
        // claimed about later cuts.
        for (std::size_t length = 0; length < bytes.size() * 2 / 3; ++length) {
            EXPECT_FALSE(decodePicture(bytes.substr(0, length))) << length;
        }
    }
    // One pixel over the limit is refused although the file itself is complete.
    EXPECT_FALSE(decodePicture(encodePng(Bitmap::blank(Bitmap::kMaxSide + 1, 1))));
}

TEST_F(PictureLoadingTest, EachBadFileGivesOneLogLineThatNamesIt) {
    resources().write("junk.webp", "RIFF");
    resources().write("junk.plist", "<plist><dict>");
    writeSheet("shrunk", {{"frame"}});
    // Must follow `writeSheet`, whose picture it replaces with one of 8 by 8 that is too small for
    // the sheet's frame.
    resources().write("shrunk.pvr.ccz", encodeTextureArchive(Bitmap::blank(8, 8), {}));
    writeSheet("keyed", {{"frame"}});

    EXPECT_EQ(Sprite::create("absent.webp"), nullptr);
    EXPECT_EQ(Sprite::create("junk.webp"), nullptr);
    EXPECT_FALSE(spriteFrameCache().addSheet("junk.plist"));
    EXPECT_FALSE(spriteFrameCache().addSheet("shrunk.plist"));
    // The key comes last because the archive was written without one and can't be read once a key
    // is set. This failure is logged under the picture's name, the shrunken one under the sheet's.
    textureCache().setArchiveKey({1, 2, 3, 4});
    EXPECT_FALSE(spriteFrameCache().addSheet("keyed.plist"));

    // Both refused sheets list this frame, so a sheet that fails must leave none of its frames
    // behind. The lookup itself logs nothing, which keeps the count at five lines.
    EXPECT_EQ(spriteFrameCache().find("frame"), nullptr);
    EXPECT_THAT(logLines(),
                ElementsAre(HasSubstr("absent.webp"), HasSubstr("junk.webp"), HasSubstr("junk.plist"),
                            HasSubstr("shrunk.plist"), HasSubstr("keyed.pvr.ccz")));
}

TEST_F(PictureLoadingTest, OnlyAFrameThatWasNeededIsRecordedAsMissing) {
    // `find` is a mere question and leaves no record; creating a sprite by name is a demand and
    // does.
    EXPECT_EQ(spriteFrameCache().find("optional"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("needed"), nullptr);
    EXPECT_THAT(files::missingResources(), ElementsAre("needed"));
}

TEST_F(PictureLoadingTest, ATextureIsSharedAndGoesWithItsLastUser) {
    writePicture("track.webp", solidBitmap(8, 8, kRed));
    writeSheet("gfx/ui", {{"button"}});
    Sprite* sprite = show(Sprite::create("track.webp"));
    ASSERT_TRUE(spriteFrameCache().addSheet("gfx/ui.plist"));
    // The sheet's texture has no sprite, so after this step only the registered frames can be what
    // keeps it.
    step();
    EXPECT_EQ(textureCache().load("track.webp"), sprite->texture());
    EXPECT_NE(textureCache().find("gfx/ui.pvr.ccz"), nullptr);

    sprite->removeFromParent();
    spriteFrameCache().removeSheet("gfx/ui.plist");
    step();
    EXPECT_EQ(textureCache().find("track.webp"), nullptr);
    EXPECT_EQ(textureCache().find("gfx/ui.pvr.ccz"), nullptr);
}

TEST_F(PictureLoadingTest, RemovingASheetUncoversTheFrameThatItHid) {
    writeSheet("common", {{"button", {10, 10}}});
    writeSheet("menu", {{"button", {20, 20}}});
    ASSERT_TRUE(spriteFrameCache().addSheet("common.plist") && spriteFrameCache().addSheet("menu.plist"));
    // The sheet added last wins while both are present; the earlier frame is hidden, not
    // overwritten, and so can come back.
    EXPECT_EQ(spriteFrameCache().get("button")->rect().width, 20);
    spriteFrameCache().removeSheet("menu.plist");
    ASSERT_NE(spriteFrameCache().find("button"), nullptr);
    EXPECT_EQ(spriteFrameCache().get("button")->rect().width, 10);
}

TEST_F(PictureLoadingTest, BackgroundLoadsCompleteInOrderAndSkipVanishedTargets) {
    writePicture("large.webp", solidBitmap(512, 512, kRed));
    writePicture("small.webp", solidBitmap(2, 2, kRed));
    for (const bool deterministic : {true, false}) {
        textureCache().setDeterministic(deterministic);
        std::vector<float> widths;
        const auto note = [&](Texture* texture) { widths.push_back(texture ? texture->size().width : 0); };
        // `adopt` makes this pointer the sole owner, so clearing it destroys the node at once,
        // while its load is still pending. Were its callback run, a width of 2 would come first.
        RefPtr<Node> leaver = RefPtr<Node>::adopt(new Node);
        textureCache().loadInBackground("small.webp", {leaver.get(), note});
        leaver = nullptr;
        for (const char* file : {"large.webp", "absent.webp", "small.webp"}) {
            textureCache().loadInBackground(file, {scene(), note});
        }
        EXPECT_THAT(widths, testing::IsEmpty());
        // One step must be enough in deterministic mode. Otherwise the loop steps until all three
        // results are in, and the small picture must still wait for the large one asked for
        // earlier. The absent file reports a null texture, noted as 0.
        do {
            step();
        } while (!deterministic && widths.size() < 3);
        EXPECT_THAT(widths, ElementsAre(512, 0, 2));
    }
}

TEST_F(PictureLoadingTest, TheSixteenBitFormatAppliesOnlyToPicturesWithTransparency) {
    Bitmap bitmap = solidBitmap(20, 20, {0x1f, 0x80, 0xf0, 255});
    writePicture("opaque.png", bitmap);
    paint(bitmap, {0, 0, 1, 1}, {});
    writePicture("cutout.png", bitmap);
    // Has to be set before the sprites load their pictures.
    textureCache().setDefaultAlphaFormat(PixelFormat::Rgba4444);

    show(Sprite::create("opaque.png"), {50, 50});
    show(Sprite::create("cutout.png"), {150, 50});
    EXPECT_THAT(pixelAt({50, 50}), looksLike({0x1f, 0x80, 0xf0, 255}));
    // Four bits a channel keep the upper half of each byte and repeat it: 0x1f becomes 0x11, 0x80
    // becomes 0x88 and 0xf0 becomes 0xff.
    EXPECT_THAT(pixelAt({150, 50}), looksLike({0x11, 0x88, 0xff, 255}));
}

}  // namespace
}  // namespace orvell::test
