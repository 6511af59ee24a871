// What reaches the screen: order, placement, blending, batching, and the short cuts that save fill rate.
#include "engine/render/Renderer.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/View.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

// Draws small scenes of plain coloured squares and compares single pixels, or the number of draw
// calls, with what order, placement and blending demand. The fixture's helpers make sprites whose
// anchor is their centre, so a square shown at (200, 200) covers 150 to 250. Pixel positions count
// up from the bottom, whereas bitmaps count rows down from the top. Two tests replace the
// director's view to check what outlives it and how a window frames the picture.
constexpr const char* kVertexShader = R"(
    attribute vec4 a_position;
    uniform mat4 u_projection;
    void main() { gl_Position = u_projection * a_position; })";

class RendererTest : public EngineTest {
protected:
    static Sprite* spriteOf(Bitmap bitmap) {
        return Sprite::createWithTexture(Texture::create(std::move(bitmap)));
    }
    static Sprite* square(Rgba color) { return spriteOf(solidBitmap(100, 100, color)); }

    /// Red and green above, blue and white below.
    static Sprite* quartered() {
        // Rows of a bitmap start at the top, so the squares painted at y 0 appear in the upper
        // half on screen.
        Bitmap bitmap = solidBitmap(100, 100, kSolidWhite);
        paint(bitmap, {0, 0, 50, 50}, kRed);
        paint(bitmap, {50, 0, 50, 50}, kGreen);
        paint(bitmap, {0, 50, 50, 50}, kBlue);
        return spriteOf(bitmap);
    }

    static int drawCalls() {
        // The count belongs to the frame just drawn, so drawing has to come first.
        director().draw();
        return director().renderer().drawCallCount();
    }
};

TEST_F(RendererTest, DrawsByZOrderWithNegativeChildrenBehindTheirParent) {
    Sprite* parent = show(square(kRed), {200, 200});
    // Child positions count from the parent's lower left corner at (150, 150). Blue covers x 100
    // to 200, green 210 to 310 and white 270 to 370. Each sample past the first lies where two
    // squares overlap; green and white share an order, so the one added later wins.
    for (const auto& [color, z, x] :
         {std::tuple{kGreen, 1, 110.f}, {kBlue, -1, 0.f}, {kSolidWhite, 1, 170.f}}) {
        Sprite* child = square(color);
        child->setPosition(x, 50);
        parent->addChild(child, z);
    }
    EXPECT_EQ(pixelAt({120, 200}), kBlue);
    EXPECT_EQ(pixelAt({170, 200}), kRed);
    EXPECT_EQ(pixelAt({230, 200}), kGreen);
    EXPECT_EQ(pixelAt({290, 200}), kSolidWhite);
}

TEST_F(RendererTest, AnchorsTurnsFlipsAndCropsASprite) {
    Sprite* sprite = show(quartered(), {200, 200});
    const Vec2 upperLeft{175, 225};
    EXPECT_EQ(pixelAt(upperLeft), kRed);
    // The same point in a captured bitmap, whose rows run downwards.
    EXPECT_EQ(capture().at(175, 1280 - 225), kRed);

    sprite->setRotation(90);
    // A positive angle turns clockwise and brings the lower left quarter up here.
    EXPECT_EQ(pixelAt(upperLeft), kBlue);
    sprite->setRotation(0);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt(upperLeft), kGreen);
    sprite->setFlippedY(true);
    EXPECT_EQ(pixelAt(upperLeft), kSolidWhite);

    Sprite* gauge = show(quartered(), {400, 400});
    gauge->setAnchor(kAnchorBottomLeft);
    // Cropping cuts the sprite to 40 columns instead of squeezing the picture: x 400 to 439 is
    // drawn and 440 is not.
    gauge->setTextureRect({0, 0, 40, 100});
    EXPECT_EQ(pixelAt({439, 400}), kBlue);
    EXPECT_EQ(pixelAt({440, 400}), kSolidBlack);
    EXPECT_EQ(pixelAt({399, 400}), kSolidBlack);
}

TEST_F(RendererTest, TintsFadesAndAddsWithoutAffectingChildren) {
    show(ColorLayer::create(kBlue));
    Sprite* sprite = show(square(kSolidWhite), {200, 200});
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    // Half-opaque red over blue leaves 255 * 127 / 255 = 127 of the blue; adding instead keeps all
    // 255 of it.
    EXPECT_THAT(pixelAt({200, 200}), looksLike({128, 0, 127, 255}));
    sprite->setBlendMode(BlendMode::Additive);
    EXPECT_THAT(pixelAt({200, 200}), looksLike({128, 0, 255, 255}));

    sprite->setOpacity(0);
    // The child covers 100 to 200, so (150, 150) shows it although its parent is fully faded,
    // while (240, 240) belongs to the parent alone.
    sprite->addChild(square(kGreen));
    EXPECT_EQ(pixelAt({240, 240}), kBlue);
    EXPECT_EQ(pixelAt({150, 150}), kGreen);
}

TEST_F(RendererTest, ASpriteWithoutTextureShowsOnlyItsTextureRectangle) {
    Sprite* sprite = show(Sprite::create(), {200, 200});
    sprite->setContentSize({100, 100});
    // The content size affects layout only; without a texture there is nothing to draw until a
    // texture rectangle is set.
    EXPECT_EQ(pixelAt({200, 200}), kSolidBlack);
    sprite->setTextureRect({0, 0, 100, 100});
    EXPECT_EQ(pixelAt({200, 200}), kSolidWhite);
}

TEST_F(RendererTest, AThousandSpritesOfOneSheetAreOneDrawCall) {
    writeSheet("balls", {{"red", {56, 56}, kRed}, {"green", {56, 56}, kGreen}});
    ASSERT_TRUE(spriteFrameCache().addSheet("balls.plist"));
    for (int i = 0; i < 1000; ++i) {
        show(Sprite::createWithSpriteFrameName(i % 2 ? "red" : "green"), {i * 0.7f, i * 1.2f});
        // This square has another texture and would split the batch, but it lies wholly off
        // screen, x -150 to -50. The one at 600 is fully faded. Neither may cost a call.
        if (i == 300) show(square(kBlue), {-100, 0});
        if (i == 600) show(square(kBlue), {300, 300})->setOpacity(0);
    }
    EXPECT_EQ(drawCalls(), 1);
    // The last sprite, 999, is odd and therefore red, and it sits at about (699, 1199).
    EXPECT_EQ(pixelAt({699, 1199}), kRed);
}

TEST_F(RendererTest, AQuadJoinsAnEarlierCallOnlyWhenNothingComesBetween) {
    Texture* red = Texture::create(solidBitmap(100, 100, kRed));
    Texture* blue = Texture::create(solidBitmap(20, 20, kBlue));
    // The order is red, blue, red, blue, red, blue. A later red overlaps no earlier blue, so it
    // can join the first red call, and likewise for blue: two calls.
    for (const float x : {100.f, 300.f, 500.f}) {
        show(Sprite::createWithTexture(red), {x, 100});
        show(Sprite::createWithTexture(blue), {x, 100});
    }
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(pixelAt({500, 100}), kBlue);

    // This red covers a blue drawn before it; joining the first call would put it underneath, so a
    // third is needed.
    show(Sprite::createWithTexture(red), {100, 100});
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(pixelAt({100, 100}), kRed);
}

TEST_F(RendererTest, AnOpaqueBackgroundSavesDrawingWhatItHides) {
    show(square(kRed), {50, 50});
    Sprite* background = show(spriteOf(solidBitmap(720, 1280, kBlue)), {360, 640});
    // The background fills the screen and is opaque, so the red square isn't drawn at all.
    EXPECT_EQ(drawCalls(), 1);

    // The background now starts at x 40. The strip it uncovers must show the square, and black
    // elsewhere rather than the blue of the frame before.
    background->setPositionX(400);
    EXPECT_EQ(pixelAt({20, 20}), kRed);
    EXPECT_EQ(pixelAt({20, 500}), kSolidBlack) << "the last frame shows through";
    background->setPositionX(360);
    // At half opacity it hides nothing any more, and the square must be drawn again.
    background->setOpacity(128);
    EXPECT_THAT(pixelAt({20, 20}), looksLike({127, 0, 128, 255}));
}

TEST_F(RendererTest, AMostlyEmptyPictureLooksTheSameWhenOnlyItsFilledTilesAreDrawn) {
    Bitmap track = Bitmap::blank(720, 1280);
    paint(track, {32, 64, 300, 48}, {255, 0, 0, 128});
    paint(track, {701, 1000, 19, 280}, kGreen);
    Texture* texture = Texture::create(track);
    float drawnArea = 0;
    for (const Rect& piece : texture->coverageOf({0, 0, 720, 1280})->pieces) {
        drawnArea += piece.width * piece.height;
    }
    // The two painted areas make 14400 + 5320 = 19720 pixels. The limit of 92160 leaves room for
    // tiles that reach past them.
    EXPECT_LT(drawnArea, 720 * 1280 / 10);

    Sprite* sprite = show(Sprite::createWithTexture(texture), {360, 640});
    // Flipping and an uneven scale put the tile edges between pixels, where gaps or doubled
    // blending would show.
    sprite->setFlippedY(true);
    sprite->setScale(0.83f);
    const Bitmap tiled = capture();
    // Over black, drawing every pixel without blending gives the same colours.
    sprite->setBlendMode(BlendMode::Opaque);
    const Bitmap whole = capture();
    int worst = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); i += 4) {
        // Only red and green are compared, as the painted colours have no blue.
        worst = std::max({worst, std::abs(whole.pixels[i] - tiled.pixels[i]),
                          std::abs(whole.pixels[i + 1] - tiled.pixels[i + 1])});
    }
    EXPECT_LE(worst, 2);
}

TEST_F(RendererTest, StretchesTheDesignAreaToAFrameOfAnySize) {
    show(square(kRed), {670, 1230});
    director().view()->setFrameSize({360, 320});
    // The width is halved and the height quartered, so the square at the top right starts at
    // column 620 / 2 = 310 and fills the top 100 / 4 = 25 rows, 0 to 24.
    const Bitmap frame = capture();
    EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(360, 320));
    EXPECT_EQ(frame.at(310, 24), kRed);
    EXPECT_EQ(frame.at(309, 24), kSolidBlack);
    EXPECT_EQ(frame.at(310, 25), kSolidBlack);
}

TEST_F(RendererTest, CommandsChangeUniformsBetweenDrawsIntoARenderTexture) {
    ShaderProgram* program = ShaderProgram::createFromSource(
        kVertexShader, "uniform mediump vec2 u_tint; void main() { gl_FragColor = vec4(u_tint, 1, 1); }",
        "tint");
    ASSERT_NE(program, nullptr);
    Sprite* sprite = square(kSolidWhite);
    sprite->setProgram(program);
    sprite->setBlendMode(BlendMode::Additive);

    Renderer& renderer = director().renderer();
    RenderTexture* canvas = RenderTexture::create({200, 100});
    canvas->begin();
    renderer.setColorMask({.blue = false});
    for (const auto& [tint, x] : {std::pair{Vec2{1, 0}, 50.f}, {Vec2{0, 1}, 100.f}}) {
        // Queued along with the draws, so that each sprite gets its own tint. The closure copies
        // `tint`, since the loop variable may be gone when the command runs.
        renderer.addCommand([&, tint = tint] { program->setUniform("u_tint", tint); });
        sprite->setPosition(x, 50);
        sprite->visit(renderer, {});
    }
    // Put back before the canvas ends, or later drawing would lack blue too.
    renderer.setColorMask({});
    canvas->end();

    const Bitmap picture = canvas->toBitmap();
    EXPECT_EQ(picture.at(25, 50), kRed);
    // The squares overlap from x 50 to 100, where red and green add up to yellow. The shader's
    // full blue is masked out.
    EXPECT_EQ(picture.at(75, 50), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(picture.at(175, 50), Rgba{});
    EXPECT_EQ(pixelAt({25, 50}), kSolidBlack);
}

TEST_F(RendererTest, ABrokenShaderGivesNoProgramAndNamesItsFile) {
    resources().write("good.vsh", kVertexShader);
    resources().write("bad.fsh", "void main() {\n nonsense\n");
    EXPECT_EQ(ShaderProgram::createFromFiles("good.vsh", "bad.fsh"), nullptr);
    EXPECT_THAT(logLines(), testing::ElementsAre(testing::HasSubstr("bad.fsh")));
}

TEST_F(RendererTest, ATextureOfAnEarlierViewDoesNoHarm) {
    RefPtr<Texture> survivor = show(square(kRed), {50, 50})->texture();
    // Draws once so that the texture is used by the first view before that view goes.
    director().draw();
    Director::shutDown();

    director().setView(View::createOffscreen({720, 1280}));
    director().runScene(Scene::create());
    step();
    show(square(kGreen), {50, 50});
    Sprite* stale = show(Sprite::createWithTexture(survivor), {50, 50});
    // OpenGL can give a new texture the number an old one had, so the stale sprite might show the
    // wrong picture. It must draw nothing over the green.
    EXPECT_EQ(pixelAt({50, 50}), kGreen);
    stale->removeFromParent();
    // Releasing the old texture must likewise not delete the new one that may share its number.
    survivor = nullptr;
    step();
    EXPECT_EQ(pixelAt({50, 50}), kGreen);
}

TEST_F(RendererTest, AWindowShowsTheFrameBetweenBlackBars) {
    Director::shutDown();
    director().setView(View::createWindow("test", {400, 200}));
    View& view = *director().view();
    view.setFrameSize({720, 1440});
    view.setDesignResolution({720, 1280}, ResolutionPolicy::ExactFit);
    // A frame of 720 by 1440 is half as wide as high. In a window 200 high it is 100 wide, which
    // leaves bars of 150 on both sides.
    EXPECT_EQ(view.viewport(), (Rect{150, 0, 100, 200}));
    // x is (175 - 150) / 100 * 720 = 180. Window y runs downwards, so y is (200 - 50) / 200 * 1280
    // = 960.
    EXPECT_EQ(view.windowToDesign({175, 50}), (Vec2{180, 960}));

    director().runScene(Scene::holding(ColorLayer::create(kRed)));
    step();
    EXPECT_EQ(capture().at(0, 0), kRed);
    std::array<std::uint8_t, 8> edge{};
    // Reading starts one pixel left of the frame: the first four bytes are the black bar, the next
    // four the red layer.
    director().renderer().readPixels(-1, 0, 2, 1, edge.data());
    EXPECT_THAT(edge, testing::ElementsAre(0, 0, 0, 255, 255, 0, 0, 255));
}

}  // namespace
}  // namespace orvell::test
