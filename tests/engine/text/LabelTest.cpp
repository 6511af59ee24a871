// Bitmap-font and system-font labels, measured and drawn.
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

// Draws labels on an emptied scene and checks their size, position and pixels in the captured
// frame. The fixture first writes a small bitmap font and its picture page. pictureOf stands a
// label on the frame's lower-left corner, so positions can be worked out by hand from there, and
// inkOf reduces such a picture to a rectangle.
constexpr std::string_view kFont = R"(info face="Test Font" size=20
common lineHeight=30 base=24 pages=1
page id=0 file="test font.png"
chars count=2
char id=49   x=0  y=0 width=10 height=20 xoffset=1 yoffset=4 xadvance=12
char id=215  x=20 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=20
kerning first=49 second=215 amount=-2
)";

class LabelTest : public EngineTest {
protected:
    LabelTest() {
        // Red comes from the left half and green from x = 16 on, so a pixel's colour tells its
        // glyph: 1 is cut at x = 0, × at x = 20.
        Bitmap page = solidBitmap(32, 32, kRed);
        paint(page, {16, 0, 16, 32}, kGreen);
        writePicture("fonts/test font.png", page);
        resources().write("fonts/test.fnt", kFont);
    }

    /// The pixels that a label lights with its lower-left corner at the origin, as a rectangle around them.
    Rect inkOf(Label* label) {
        const Bitmap frame = pictureOf(label);
        Vec2 low{kSide, kSide};
        Vec2 high;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Rows are stored from the top, so this flips them to make y count upwards.
                if (frame.at(x, frame.height - 1 - y) == kSolidBlack) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Bitmap pictureOf(Label* label) {
        scene()->removeAllChildren();
        show(label)->setAnchor(kAnchorBottomLeft);
        return capture();
    }

    static constexpr int kSide = 320;
};

TEST_F(LabelTest, ABitmapLabelPlacesKernsAndAlignsItsGlyphs) {
    BitmapLabel* label = BitmapLabel::create("fonts/test.fnt", "1×?\n1", TextAlign::Right);
    ASSERT_NE(label, nullptr);
    // The first line is 12 - 2 + 20 = 30 wide: kerning pulls × back by 2, and the unknown ? adds
    // nothing.
    EXPECT_EQ(label->contentSize(), (Size{30, 60}));
    pictureOf(label);
    // The upper 1 has its top 4 below 60 and is 20 high, so it starts at y = 36; its xoffset makes
    // x = 1.
    EXPECT_EQ(pixelAt({1, 36}), kRed);
    EXPECT_EQ(pixelAt({10, 59}), kGreen);
    // The lower line is 12 wide, so it starts at 30 - 12 = 18, and xoffset moves the glyph to 19.
    EXPECT_EQ(pixelAt({19, 6}), kRed);
    EXPECT_EQ(pixelAt({18, 6}), kSolidBlack);

    label->setText("1");
    label->setOpacity(128);
    EXPECT_EQ(inkOf(label), (Rect{1, 6, 10, 20}));
    EXPECT_THAT(pixelAt({5, 15}), looksLike({128, 0, 0, 255}));
}

TEST_F(LabelTest, ADamagedFontGivesNoLabelAndOneLogLine) {
    const std::string font(kFont);
    // In turn: an empty file, one character where the count says two, a character cut off halfway,
    // and a glyph wider than its 32-pixel page.
    const std::string damaged[] = {
        "", font.substr(0, font.find("char id=215")), font.substr(0, font.find("yoffset=0")),
        font + "char id=50 x=30 y=0 width=99999 height=1 xoffset=0 yoffset=0 xadvance=1"};
    for (const std::string& bytes : damaged) {
        resources().write("fonts/bad.fnt", bytes);
        EXPECT_EQ(BitmapLabel::create("fonts/bad.fnt", "1"), nullptr) << bytes;
    }
    EXPECT_THAT(logLines(),
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::HasSubstr("fonts/bad.fnt"))));
}

TEST_F(LabelTest, EveryScriptWrapsInsideItsBox) {
    for (const char* text :
         {"같은 색 구슬을 세 개 이상 맞추면 사라집니다", "同じ色のボールを三つ以上そろえると消えます",
          "三个或更多相同颜色的球连在一起就会消失", "จับคู่ลูกบอลสีเดียวกันสามลูกขึ้นไปเพื่อทำลาย",
          "एक ही रंग की तीन या अधिक गेंदें मिलाएँ", "Donaudampfschifffahrtsgesellschaft"}) {
        const Rect ink = inkOf(SystemLabel::create(text, 28, {200, 0}));
        // A height above 50 takes more than one line at this size, so the text was broken.
        EXPECT_GT(ink.height, 50) << text;
        EXPECT_GT(ink.width, 120) << text;
        EXPECT_LE(ink.maxX(), 202) << text;
    }
}

TEST_F(LabelTest, LettersAreShapedIntoSyllables) {
    const auto label = [](const char* text) { return SystemLabel::create(text, 40); };
    // Three Korean letters make the one syllable, and two Hindi consonants join into one sign.
    EXPECT_TRUE(pictureOf(label("\u1112\u1161\u11ab")).pixels == pictureOf(label("\ud55c")).pixels);
    EXPECT_LT(label("क्ष")->contentSize().width, label("कष")->contentSize().width * 0.75f);
}

TEST_F(LabelTest, ASystemLabelAlignsInItsBoxAndShrinksToFitIt) {
    const Rect centred =
        inkOf(SystemLabel::create("HH", 30, {300, 200}, TextAlign::Center, VerticalAlign::Center));
    EXPECT_LT(centred.center().distanceTo({150, 100}), 4);
    const Rect corner =
        inkOf(SystemLabel::create("HH", 30, {300, 200}, TextAlign::Right, VerticalAlign::Bottom));
    EXPECT_GT(corner.maxX(), 290);
    EXPECT_LT(corner.y, 15);

    auto* crowded = SystemLabel::create("Match three balls of one colour to clear them", 30, {200, 0});
    EXPECT_GT(inkOf(crowded).height, 120);
    // The text took more than 120 at this width, so it must shrink to fit 90.
    crowded->setBox({200, 90});
    EXPECT_LE(inkOf(crowded).height, 90);
}

TEST_F(LabelTest, OutsideTextIsShownAsItIs) {
    EXPECT_EQ(SystemLabel::create("", 28, {200, 0})->contentSize().height, 0);
    EXPECT_GT(SystemLabel::create("<b>x</b>", 28)->contentSize().width, 80);
    // A byte that is not valid UTF-8 is drawn as the replacement character.
    EXPECT_TRUE(pictureOf(SystemLabel::create("a\xff", 28)).pixels ==
                pictureOf(SystemLabel::create("a\ufffd", 28)).pixels);
}

TEST_F(LabelTest, ATextTallerThanAnyTextureShowsToItsLastLine) {
    std::string text;
    for (int line = 0; line < 150; ++line) {
        text += "I\n";
    }
    auto* label = SystemLabel::create(text + "WWWWWW", 28);
    EXPECT_GT(label->contentSize().height, Bitmap::kMaxSide);
    EXPECT_GT(inkOf(label).width, 120);
}

}  // namespace
}  // namespace orvell::test
