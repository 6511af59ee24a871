// Nine-slice sprites, clipping nodes, draw nodes and menu items.
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

using NodesTest = EngineTest;

/// 200 by 200 around (200, 200), of which only the left half is solid.
Sprite* halfSolidStencil() {
    // Alpha 60 is about 0.24: enough for the default threshold, too little for 0.5. One stencil
    // can so act as a full square, x 100 to 300, or as its left half, x 100 to 200.
    Bitmap bitmap = solidBitmap(200, 200, {255, 255, 255, 60});
    paint(bitmap, {0, 0, 100, 200}, kSolidWhite);
    Sprite* sprite = Sprite::createWithTexture(Texture::create(bitmap));
    sprite->setPosition(200, 200);
    return sprite;
}

TEST_F(NodesTest, ANineSliceSpriteStretchesOnlyItsMiddle) {
    Bitmap bitmap = solidBitmap(32, 32, kRed);
    paint(bitmap, {10, 20, 2, 2}, kGreen);
    auto* panel = show(
        NineSliceSprite::createWithSpriteFrame(SpriteFrame::create(Texture::create(bitmap)), {10, 20, 2, 2}),
        {200, 200});
    // The panel covers x 100 to 300 and y 150 to 250. The caps keep their picture size, 10 left,
    // 20 right, 20 above and 10 below, so the middle runs from (110, 160) up to but not including
    // (280, 230).
    panel->setContentSize({200, 100});
    for (const Vec2 middle : {Vec2{110, 160}, {279, 229}}) {
        EXPECT_THAT(pixelAt(middle), looksLike(kGreen));
    }
    for (const Vec2 cap : {Vec2{109, 160}, {110, 159}, {280, 229}, {279, 230}, {299, 249}}) {
        EXPECT_THAT(pixelAt(cap), looksLike(kRed));
    }
    // Smaller than the caps' 30 by 30: they must shrink to fit, so that nothing is drawn from x
    // 205 on.
    panel->setContentSize({10, 10});
    EXPECT_NE(pixelAt({204, 204}), kSolidBlack);
    EXPECT_EQ(pixelAt({205, 204}), kSolidBlack);
}

TEST_F(NodesTest, AClippingNodeShowsItsChildrenThroughItsStencil) {
    ClippingNode* clip = show(ClippingNode::create(halfSolidStencil()));
    clip->addChild(ColorLayer::create(kRed));
    // Samples a point outside the stencil, one in its solid half and one in its faint half.
    const auto row = [&] { return std::array{pixelAt({50, 200}), pixelAt({150, 200}), pixelAt({250, 200})}; };

    EXPECT_THAT(row(), testing::ElementsAre(kSolidBlack, kRed, kRed));
    clip->setAlphaThreshold(0.5f);
    EXPECT_THAT(row(), testing::ElementsAre(kSolidBlack, kRed, kSolidBlack));
    clip->setInverted(true);
    EXPECT_THAT(row(), testing::ElementsAre(kRed, kSolidBlack, kRed));
}

TEST_F(NodesTest, ClipsNestAndEndWithTheirNode) {
    ClippingNode* outer = show(ClippingNode::create(halfSolidStencil()));
    ClippingNode* inner = ClippingNode::create(halfSolidStencil());
    // Moves the inner stencil to x 200 to 400, so that both stencils overlap only from 200 to 300.
    inner->setPosition(100, 0);
    inner->addChild(ColorLayer::create(kRed));
    outer->addChild(inner);
    // Drawn after the inner node, this layer needs the outer clip back: it shows at x 150, which
    // the inner stencil leaves out.
    outer->addChild(ColorLayer::create({0, 255, 0, 128}));
    show(DrawNode::create())->drawPoint({500, 500}, 10, kBlue);

    EXPECT_THAT(pixelAt({150, 200}), looksLike({0, 128, 0, 255}));
    EXPECT_THAT(pixelAt({250, 200}), looksLike({127, 128, 0, 255}));
    EXPECT_EQ(pixelAt({350, 200}), kSolidBlack);
    EXPECT_EQ(pixelAt({500, 500}), kBlue);
}

TEST_F(NodesTest, ADrawNodeFillsAndOutlinesAPolygon) {
    show(DrawNode::create(), {100, 100})
        ->drawPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 50}}, kRed, 4, kGreen);
    EXPECT_EQ(pixelAt({180, 120}), kRed);
    EXPECT_EQ(pixelAt({110, 140}), kRed);
    // The outline is centred on the edge at x 100 and reaches 2 pixels to either side, so x 98 is
    // still green.
    EXPECT_EQ(pixelAt({98, 120}), kGreen);
    EXPECT_EQ(pixelAt({110, 190}), kSolidBlack);
}

TEST_F(NodesTest, AMenuItemActsOnlyOnATapInsideIt) {
    addFrames({{"normal", {100, 100}, kRed}, {"pressed", {100, 100}, kGreen}});
    int taps = 0;
    MenuItem* item =
        show(MenuItem::create(Sprite::createWithSpriteFrameName("normal"),
                              Sprite::createWithSpriteFrameName("pressed"), {scene(), [&](Ref*) { ++taps; }}),
             {200, 200});
    press({160, 160});
    EXPECT_EQ(pixelAt({240, 240}), kGreen);
    moveTo({400, 400});
    EXPECT_EQ(pixelAt({240, 240}), kRed);
    release({400, 400});
    // A press outside followed by a release inside is no tap either; both ends must lie on the
    // item, which covers 150 to 250 both ways.
    press({400, 400});
    release({200, 200});
    item->setVisible(false);
    tap({200, 200});
    EXPECT_EQ(taps, 0);

    item->setVisible(true);
    tap({200, 200});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace orvell::test
