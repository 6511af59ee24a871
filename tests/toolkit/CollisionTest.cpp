// Pixel collision on a real OpenGL ES context.
#include "ToolkitTest.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "toolkit/collision/CollisionDetection.h"
#include "toolkit/collision/PixelCollision.h"

namespace orvell::test {
namespace {

// Puts the same sprites before two collision detectors and expects both to agree, first on boxes
// and then on pixels. The sprites are transparent but for one corner, so their boxes can overlap
// while no solid pixels meet. The shaders are set up before any test body runs, and the
// PixelCollision instance is destroyed after each test so that it does not carry over into the
// next.
class CollisionTest : public ToolkitTest {
protected:
    CollisionTest() { useShaders(); }
    ~CollisionTest() override { PixelCollision::destroyInstance(); }

    /// 200 units square and transparent, but for 20 units square in its top right corner.
    Sprite* showCorner(Vec2 position, Rgba color = kSolidWhite) {
        Bitmap bitmap = Bitmap::blank(200, 200);
        // Bitmap rows count from the top while the scene's y runs upwards, so y = 0 here is the
        // upper edge. A sprite at (300, 300) has its solid corner from 380 to 400 on both axes.
        paint(bitmap, {180, 0, 20, 20}, color);
        return show(Sprite::createWithTexture(Texture::create(bitmap)), position);
    }
};

TEST_F(CollisionTest, BothTestsTellBoxesFromPixels) {
    struct Case {
        Vec2 offset;
        bool boxes, pixels;
    };
    RenderTexture* canvas = RenderTexture::create({720, 1280});
    // Partly off the screen, and overlapping in more pixels than the read-back buffer holds.
    Sprite* first = showCorner({50, 400});
    Sprite* second = showCorner({});
    // The boxes are 200 wide, so at an offset of 200 they only touch, which counts as a box
    // collision. At 25 the boxes overlap but the 20-unit corners miss each other by 5. At (10, 10)
    // the corners share 10 by 10 units, and at (-10, -15) they share 10 by 5.
    for (const Case& each :
         {Case{{300, 0}, false, false}, Case{{200, 0}, true, false}, Case{{25, 0}, true, false},
          Case{{10, 10}, true, true}, Case{{-10, -15}, true, true}}) {
        second->setPosition(first->position() + each.offset);
        for (const bool exact : {false, true}) {
            const bool expected = exact ? each.pixels : each.boxes;
            EXPECT_EQ(CollisionDetection::GetInstance()->areTheSpritesColliding(first, second, exact, canvas),
                      expected)
                << each.offset.x;
            EXPECT_EQ(PixelCollision::getInstance()->collidesWithSprite(first, second, exact), expected)
                << each.offset.x;
        }
    }
}

TEST_F(CollisionTest, ASmallBufferIsNotOverrun) {
    std::vector<Rgba> buffer(101, kBlue);
    // The boxes overlap in 195 by 195 pixels, far more than the 100 entries offered, and the
    // collision must still be found.
    EXPECT_TRUE(CollisionDetection::areSpritesColliding(showCorner({300, 300}), showCorner({305, 305}), true,
                                                        RenderTexture::create({720, 1280}),
                                                        std::span(buffer).first(100)));
    // The last entry lies just past the span handed over, so a write beyond the end would change
    // its colour.
    EXPECT_EQ(buffer.back(), kBlue);
}

TEST_F(CollisionTest, TheShaderTestWorksAcrossParentsAndColoursAndRestoresTheSprites) {
    Sprite* first = showCorner({300, 300}, kGreen);
    Sprite* second = showCorner({200, 305}, kGreen);
    DrawNode* marks = DrawNode::create();
    EXPECT_FALSE(PixelCollision::getInstance()->collidesWithSpriteDraw({first, second}, marks));

    // The parent moves the second sprite's corner from x 280-300 to 390-410, where it meets the
    // first one's 380-400. The test must therefore work with scene positions, not with those
    // relative to a parent.
    show(Node::create(), {110, 0})->addChild(second);
    // The sprite in the middle touches neither of the others, so the hit must come from comparing
    // the first with the last.
    EXPECT_TRUE(
        PixelCollision::getInstance()->collidesWithSpriteDraw({first, showCorner({0, 0}), second}, marks));
    show(marks);
    // The corners share x 390-400 and y 385-400, and only there do the marks cover the green. The
    // points on either side lie in one corner each and show that the sprites are drawn in their
    // own colour again.
    EXPECT_EQ(pixelAt({395, 390}), kBlue);
    EXPECT_EQ(pixelAt({385, 390}), kGreen);
    EXPECT_EQ(pixelAt({405, 390}), kGreen);
}

TEST_F(CollisionTest, TestsSinglePoints) {
    Sprite* sprite = showCorner({300, 300});
    // The first point is in the solid corner, the second inside the box but transparent, and the
    // third outside both the box and the screen.
    for (const auto& [point, hit] :
         {std::pair{Vec2{390, 390}, true}, {{390, 210}, false}, {{-5, 9000}, false}}) {
        EXPECT_EQ(CollisionDetection::collideAtPoint(sprite, point), hit);
        EXPECT_EQ(PixelCollision::getInstance()->collidesWithPoint(sprite, point), hit);
    }
}

}  // namespace
}  // namespace orvell::test
