// Dragging, flinging, bouncing and clipping in a view of 400 by 400 at (100, 100) over content 2000 high.
#include "engine/nodes/ScrollView.h"

#include "support/EngineTest.h"

namespace orvell::test {
namespace {

// Drives a scroll view with simulated touches and checks where its content comes to rest and which
// events it reports. The fixture builds the view, counts its events by kind and offers `drag`,
// which leaves the finger down, so a test chooses between releasing at once for a fling and
// resting first. The vertical offset runs from 0 to -1600, the view's height less the content's.
class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() : m_view(show(ScrollView::create(), {100, 100})) {
        m_view->setContentSize({400, 400});
        m_view->setInnerContainerSize({400, 2000});
        m_view->setEventCallback({scene(), [this](Ref*, ScrollEvent event) { ++m_events[event]; }});
    }

    /// Presses the view's middle and moves by `stride` on each of five steps; gives where the finger is.
    Vec2 drag(Vec2 stride, Vec2 point = {300, 300}) {
        press(point);
        for (int i = 0; i < 5; ++i) {
            moveTo(point += stride);
        }
        return point;
    }

    float offset() const { return m_view->innerContainerPosition().y; }

    ScrollView* m_view;
    std::map<ScrollEvent, int> m_events;
};

TEST_F(ScrollViewTest, ClipsItsContentAndShowsItsBar) {
    m_view->addChild(ColorLayer::create(kRed));
    m_view->setScrollBar({10, 5, kSolidWhite, false});
    EXPECT_EQ(pixelAt({499, 499}), kRed);
    EXPECT_EQ(pixelAt({500, 499}), kSolidBlack);
    EXPECT_EQ(pixelAt({499, 500}), kSolidBlack);
    EXPECT_EQ(pixelAt({490, 110}), kSolidWhite);

    m_view->setInnerContainerPosition({0, -1600});
    EXPECT_EQ(m_events[ScrollEvent::ContentMoved], 1);
    EXPECT_EQ(pixelAt({490, 110}), kSolidBlack);
    // The bar sits near the bottom at offset 0 and near the top at -1600.
    EXPECT_EQ(pixelAt({490, 490}), kSolidWhite);
}

TEST_F(ScrollViewTest, FollowsADragThatStartsOnAButtonAndStaysWhereTheFingerRested) {
    auto* greedy = TouchesListener::create();
    // The button stops both events, yet the view above it in the tree must still follow the
    // finger.
    greedy->onBegan = greedy->onMoved = [](const Touches&, Event* event) { event->stop(); };
    Node* button = Node::create();
    button->addListener(greedy);
    m_view->addChild(button, 99);

    const Vec2 end = drag({-7, -20});
    // Resting for 30 steps uses up the finger's speed, so the release starts no fling. The offset
    // stays at five moves of -20, and the sideways -7 counts for nothing.
    step(30);
    release(end);
    step(30);
    EXPECT_EQ(m_view->innerContainerPosition(), (Vec2{0, -100}));
    EXPECT_TRUE(m_view->wasDragged());
}

TEST_F(ScrollViewTest, IgnoresADragFromOutsideOrWithoutADirection) {
    // The press at y 600 is above the view, which ends at 500. The finger enters the view on the
    // way to y 350, but where the drag began decides.
    release(drag({0, -50}, {300, 600}));
    m_view->setDirection(ScrollDirection::None);
    release(drag({0, -20}));
    step(30);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndReportsItsEndOnce) {
    release(drag({0, -20}));
    stepSeconds(4);
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-300), testing::Gt(-1000)));
    EXPECT_EQ(m_events[ScrollEvent::AutoScrollEnded], 1);
}

TEST_F(ScrollViewTest, GoesPastAnEndOnlyWithBounceAndAlwaysRestsOnIt) {
    for (const bool bounces : {false, true}) {
        m_view->setBounceEnabled(bounces);
        m_view->setInnerContainerPosition({0, -1200});
        // The drag itself ends at -1450, short of the end at -1600, so going past it is the
        // fling's work alone.
        release(drag({0, -50}));
        float lowest = 0;
        for (int i = 0; i < 120; ++i) {
            step();
            lowest = std::min(lowest, offset());
        }
        EXPECT_EQ(lowest < -1600, bounces);
        EXPECT_EQ(offset(), -1600);
        EXPECT_FALSE(m_view->isAutoScrolling());
    }
}

}  // namespace
}  // namespace orvell::test
