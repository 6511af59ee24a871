// Buttons, tiled sprites and sprite effects: what they report and what they show.
#include "ToolkitTest.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrameCache.h"
#include "toolkit/ui/SpriteEffects.h"
#include "toolkit/ui/TiledSprite.h"
#include "toolkit/ui/TouchSprite.h"
#include "toolkit/ui/TouchTiledSprite.h"

namespace orvell::test {
namespace {

// Drives buttons with simulated touches and checks them by the colour of a pixel and by a string
// of events. The button's callback adds its phase to that string and a listener on the scene adds
// "behind", so one comparison shows both what the button reported and which touches it let
// through. takeEvents() empties the string, so each expectation covers what happened since the
// last one. The tests for effects and tiles mostly change the look and read the pixel again.
constexpr Vec2 kOn{300, 300};
// The pictures are 100 units wide and centred on their position, so a button at kOn ends at x =
// 350 and this point lies 50 units beyond it.
constexpr Vec2 kOff{400, 300};

class ButtonTest : public ToolkitTest {
protected:
    ButtonTest() {
        addFrames({{"red", {100, 50}, kRed}, {"green", {100, 50}, kGreen}, {"blue", {100, 50}, kBlue}});
        TouchesListener* behind = TouchesListener::create();
        // One handler serves all three phases, so a tap that passes the button by adds "behind"
        // twice, once for the press and once for the release.
        behind->onBegan = behind->onMoved =
            behind->onEnded = [this](const Touches&, Event*) { m_events += "behind "; };
        scene()->addListener(behind);
    }

    // The phase is used as an array index, so its values must run 0, 1, 2 in the order press,
    // move, release. m_answer is read at each call, which lets a test change the answer in the
    // middle of a touch.
    ClickCallback recorder() {
        return {scene(), [this](Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
                    m_events +=
                        std::array{"press", "move", "release"}[phase] + std::string(inside ? " " : "-out ");
                    return m_answer;
                }};
    }
    /// Red, green while pressed, and blue while disabled.
    TouchSprite* showButton() {
        return show(TouchSprite::createWithSpriteFrameName("red", "green", "blue", recorder()), kOn);
    }
    std::string takeEvents() { return std::exchange(m_events, ""); }

    bool m_answer = true;
    std::string m_events;
};

TEST_F(ButtonTest, FollowsAClaimedTouchOutAndBackIn) {
    showButton();
    press(kOn);
    EXPECT_EQ(pixelAt(kOn), kGreen);
    moveTo(kOff);
    EXPECT_EQ(pixelAt(kOn), kRed);
    moveTo(kOn);
    EXPECT_EQ(pixelAt(kOn), kGreen);
    release(kOn);
    EXPECT_EQ(pixelAt(kOn), kRed);
    EXPECT_EQ(takeEvents(), "press move-out move release ");
}

TEST_F(ButtonTest, WhatTheCallbackRefusesGoesOnUnlessItLeftTheButton) {
    showButton();
    m_answer = false;
    tap(kOn);
    // A refused press is not claimed, so the release goes straight to the listener behind and the
    // button's callback hears nothing of it.
    EXPECT_EQ(takeEvents(), "press behind behind ");

    m_answer = true;
    press(kOn);
    // The touch is already claimed when the answer turns to false. The move to (301, 300) is still
    // inside and is passed on, while the move and release outside stay with the button although
    // the callback refuses them too.
    m_answer = false;
    moveTo({301, 300});
    moveTo(kOff);
    release(kOff);
    EXPECT_EQ(takeEvents(), "press move behind move-out release-out ");
}

TEST_F(ButtonTest, IgnoresAPressWhenItCannotBeUsed) {
    const std::function<void(TouchSprite&)> spoilers[] = {
        [](TouchSprite& button) { button.setPosition(kOff); },
        [](TouchSprite& button) { button.setVisible(false); },
        [](TouchSprite& button) { button.setEnabled(false); },
        [](TouchSprite& button) { button.setTouchEnable(false); },
        [](TouchSprite& button) { button.setCallBack(nullptr); },
        [](TouchSprite& button) { button.parent()->setVisible(false); },
    };
    for (const auto& spoil : spoilers) {
        // Each case gets a fresh button, because the spoiling is not undone.
        spoil(*showButton());
        tap(kOn);
        // The pointer difference is the index of the case, shown when it fails.
        EXPECT_EQ(takeEvents(), "behind behind ") << &spoil - spoilers;
    }
}

TEST_F(ButtonTest, DisabledWhilePressedItKeepsTheReleaseFromItsCallback) {
    TouchSprite* button = showButton();
    press(kOn);
    button->setEnabled(false);
    release(kOn);
    // The release reaches the listener behind, although the button had claimed the press.
    EXPECT_EQ(takeEvents(), "press behind ");
    EXPECT_EQ(pixelAt(kOn), kBlue);
}

TEST_F(ButtonTest, ItsOneByOneListenerWorksOnlyOnceAddedAndUntilItLeavesTheStage) {
    TouchSprite* button = showButton();
    // With its usual listener off, the button lets both steps of the tap through. The other
    // listener exists already but has no effect until it is added below.
    button->m_pTouchListener->setEnabled(false);
    tap(kOn);
    EXPECT_EQ(takeEvents(), "behind behind ");

    button->addListener(button->m_pOneByOneListener);
    press(kOn);
    EXPECT_EQ(pixelAt(kOn), kGreen);
    moveTo(kOff);
    release(kOn);
    EXPECT_EQ(takeEvents(), "press move-out release ");

    // Showing the button again takes it off the stage, which drops the listener added by hand. The
    // usual one is still disabled, so nothing claims the tap.
    show(button);
    tap(kOn);
    EXPECT_EQ(takeEvents(), "behind behind ");
}

TEST_F(ButtonTest, ItsCallbackMayRemoveIt) {
    const auto remove = [](Ref* sender, Touch*, tagCLICK_EVENT_ID, int, bool) {
        static_cast<Node*>(sender)->removeFromParent();
        return true;
    };
    // A weak pointer does not keep the button alive, so it turns false once the last owner lets
    // go. The callback returns into the button's own code after the removal, so that code must
    // keep the button alive until it is done.
    const WeakPtr<TouchSprite> button = show(TouchSprite::createButton("red", {scene(), remove}), kOn);
    step();
    tap(kOn);
    EXPECT_FALSE(button);
}

TEST_F(ButtonTest, MakesItsPressedAndDisabledLooks) {
    useShaders();
    TouchSprite* button = show(TouchSprite::createButton("red", recorder()), kOn);
    button->setDisabledImageAutoCreate();
    // The scales match a picture one unit smaller each way: 99/100 = 0.99 and 49/50 = 0.98.
    EXPECT_FLOAT_EQ(button->selectedImage()->scaleX(), 0.99f);
    EXPECT_FLOAT_EQ(button->selectedImage()->scaleY(), 0.98f);
    button->selected();
    // In whole numbers 196 * 230 / 255 is 176. The product must come first, since 230 / 255 alone
    // would be 0.
    EXPECT_THAT(pixelAt(kOn), looksLike({196 * 230 / 255, 0, 0, 255}));

    button->setEnabled(false);
    const Rgba grey = pixelAt(kOn);
    // The pressed look has no green at all, so a green above 0 shows that the channels were mixed.
    // The same value then serves as the expected one for all three channels, which accepts any
    // shade of grey.
    EXPECT_GT(grey.g, 0);
    EXPECT_THAT(grey, looksLike({grey.g, grey.g, grey.g, 255}));
}

TEST_F(ButtonTest, EveryEffectCompilesAndCanBeTakenOff) {
    Sprite* sprite = show(Sprite::createWithSpriteFrameName("red"), kOn);
    qvutils::blurSprite(sprite);
    EXPECT_EQ(pixelAt(kOn), kRed) << "without its shader files";

    useShaders();
    for (const auto effect : {qvutils::selectSprite, qvutils::selectSprite2, qvutils::graySprite,
                              qvutils::alphaSprite, qvutils::blurSprite, qvutils::bluralphaSprite}) {
        // Each effect must accept a null sprite and do nothing.
        effect(nullptr);
        // Holding the former program keeps its address in use. Otherwise a new program could be
        // created at the same address and the comparison below would take it for the old one.
        const RefPtr<ShaderProgram> former = sprite->program();
        effect(sprite);
        ASSERT_NE(sprite->program(), former.get());
    }
    // The last effect in the list is still on, and its step size is the sprite's size of 100 by
    // 50.
    EXPECT_EQ(std::get<Vec2>(*sprite->program()->uniform("u_stepSize")), (Vec2{100, 50}));
    qvutils::removeShader(sprite);
    EXPECT_EQ(pixelAt(kOn), kRed);
}

TEST_F(ButtonTest, ATiledSpriteSkipsUnknownFramesAndFallsBackToTheFirst) {
    TiledSprite* sprite = show(TiledSprite::createWithSpriteFrameName({"red", "unknown", "blue"}), kOn);
    EXPECT_EQ(pixelAt(kOn), kRed);
    // The unknown name takes no place in the list, so index 1 is blue. Index 2 is past the end and
    // -1 before the start, and both show the first frame; going back to 1 in between makes the
    // second fallback visible as a change.
    for (const auto& [index, color] : {std::pair{1, kBlue}, {2, kRed}, {1, kBlue}, {-1, kRed}}) {
        sprite->setTileIndex(index);
        EXPECT_EQ(pixelAt(kOn), color) << index;
    }

    sprite->removeAllFrames();
    // With no frames left the old picture stays. Adding a frame does not change it either, until
    // an index is set again.
    sprite->setTileIndex(0);
    sprite->addFrame(spriteFrameCache().get("green"));
    EXPECT_EQ(pixelAt(kOn), kRed);
    sprite->setTileIndex(0);
    EXPECT_EQ(pixelAt(kOn), kGreen);
}

TEST_F(ButtonTest, ATiledButtonShowsItsListOnItsNormalLook) {
    writePicture("white.png", solidBitmap(100, 50, kSolidWhite));
    TouchTiledSprite* button = show(TouchTiledSprite::create("white.png", "", "", recorder()), kOn);
    const auto frame = [](const char* name) { return spriteFrameCache().get(name); };
    // The comma sets the tile first and then reads the pixel.
    const auto shownAt = [&](int index) { return button->setTileIndex(index), pixelAt(kOn); };

    button->addFrame(frame("red"));
    button->addFrame(frame("green"), 1);
    button->removeFrame(frame("blue"));
    // The normal look is entry 0. Adding red gives white, red; inserting green at 1 gives white,
    // green, red; removing blue, which is not in the list, changes nothing. The braces evaluate
    // their parts from left to right, so the calls run in the order written.
    EXPECT_THAT((std::array{shownAt(0), shownAt(1), shownAt(2)}),
                testing::ElementsAre(kSolidWhite, kGreen, kRed));

    button->replaceFrame(frame("red"), frame("blue"));
    button->removeFrame(frame("green"));
    // The list is white, blue by now. A new normal image replaces entry 0 rather than adding one,
    // which leaves red, blue.
    button->setNormalImage(Sprite::createWithSpriteFrameName("red"));
    EXPECT_EQ(button->frameCount(), 2);
    EXPECT_THAT((std::array{shownAt(0), shownAt(1)}), testing::ElementsAre(kRed, kBlue));

    tap(kOn);
    EXPECT_EQ(takeEvents(), "press release ");
}

}  // namespace
}  // namespace orvell::test
