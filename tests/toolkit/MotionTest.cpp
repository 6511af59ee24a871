// The counter stepper and the zoom scroll view.
#include "ToolkitTest.h"
#include "toolkit/ui/ProgressTimerProc.h"
#include "toolkit/ui/QVZoomScrollView.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CounterTest : public ToolkitTest {
protected:
    using Values = std::vector<std::int64_t>;

    // The vector is captured by reference and has to outlive the counter that reports to it.
    ProgressTimerProc::Listener into(Values& values) {
        return {scene(), [&values](Node*, std::int64_t value) { values.push_back(value); }};
    }
    // The end listener is passed before the step listener, and each has its own log.
    void count(float seconds, std::int64_t from, std::int64_t to) {
        m_stepper->addProgressTimer(seconds, from, to, nullptr, into(m_ends), into(m_steps));
    }

    RefPtr<ProgressTimerProc> m_stepper = ProgressTimerProc::create();
    Values m_steps;
    Values m_ends;
};

TEST_F(CounterTest, ReportsEachChangeThenTheEndAndDoesNotCountPausedTime) {
    count(1, 0, 100);
    step(6);
    m_stepper->setPaused(true);
    step(100);
    // A step is a 60th of a second, so the count is at 1.67, 3.33, 5, 6.67, 8.33 and 10, reported
    // without the fractions. The hundred paused steps add nothing.
    EXPECT_THAT(m_steps, ElementsAre(1, 3, 5, 6, 8, 10));

    m_stepper->setPaused(false);
    step(54);
    EXPECT_EQ(m_steps.size(), 60u);
    EXPECT_THAT(m_ends, IsEmpty());
    step(10);
    // The final 100 goes to the end listener alone, so the last value among the steps stays 99.
    EXPECT_EQ(m_steps.back(), 99);
    EXPECT_THAT(m_ends, ElementsAre(100));
}

TEST_F(CounterTest, CountsDownSlowlyInstantlyAndNotAtAll) {
    count(1, 3, 0);
    count(0.5f, 7, 7);
    count(0, 0, 50);
    step(70);
    EXPECT_THAT(m_steps, ElementsAre(2, 1));
    // In order of finishing, not of adding: the instant counter, then the one of half a second,
    // then the one of a second. Counting from 7 to 7 has an end but no steps.
    EXPECT_THAT(m_ends, ElementsAre(50, 7, 0));
}

TEST_F(CounterTest, CallbacksMayAddCountersAndDestroyTheStepper) {
    // The callback adds to the stepper while it is serving its counters, and one step is enough to
    // finish the new counter too.
    m_stepper->addProgressTimer(0, 0, 1, nullptr, {scene(), [this](Node*, std::int64_t) { count(0, 0, 2); }},
                                {});
    step();
    EXPECT_THAT(m_ends, ElementsAre(2));

    // The exchange empties the member first, and its temporary keeps the stepper alive until
    // destroy() has returned. The counter to 3, added behind this one, must then stay silent.
    const auto destroy = [this](Node*, std::int64_t) { std::exchange(m_stepper, nullptr)->destroy(); };
    m_stepper->addProgressTimer(0, 0, 1, nullptr, {scene(), destroy}, {});
    count(0, 0, 3);
    step(2);
    EXPECT_THAT(m_ends, ElementsAre(2));
}

class ZoomViewTest : public ToolkitTest {
protected:
    ZoomViewTest() {
        m_view->setContentSize({720, 870});
        m_view->setInnerContainerSize({720, 3000});
        m_view->checkBoardPosition({0, -1000});
    }

    void fingers(TouchPhase phase, float distance) {
        // Both fingers go into one batch, so the view gets them as a pair.
        director().input().queueTouches(phase, {{0, {200, 500}}, {1, {200 + distance, 500}}});
        step();
    }
    /// How far the content follows a finger that goes 100 units up.
    float dragFrom(Vec2 start) {
        const float before = m_view->innerContainerPosition().y;
        press(start);
        moveTo(start + Vec2{0, 100});
        const float moved = m_view->innerContainerPosition().y - before;
        release(start + Vec2{0, 100});
        // Keeps any movement left over from this drag out of the next measurement.
        m_view->stopScrolling();
        return moved;
    }

    QVZoomScrollView* m_view = show(QVZoomScrollView::create(), {0, 150});
};

TEST_F(ZoomViewTest, KeepsTheContentAgainstTheEdges) {
    m_view->checkBoardPosition({10, -5000});
    // The content may go down by 3000 - 870 = 2130 at most, and not sideways at all, being exactly
    // as wide as the view.
    EXPECT_EQ(m_view->innerContainerPosition(), (Vec2{0, -2130}));
    m_view->moveInnerPosition({-30, 130});
    EXPECT_EQ(m_view->innerContainerPosition(), (Vec2{0, -2000}));
}

TEST_F(ZoomViewTest, ScrollsForATouchThatBeginsInsideEvenOnAButton) {
    TouchSprite* button = TouchSprite::create("", "", "", {scene(), [](auto...) { return true; }});
    button->setTextureRect({0, 0, 9000, 9000});
    m_view->innerContainer()->removeAllChildren();
    m_view->addChild(button);
    EXPECT_EQ(dragFrom({300, 500}), 100);
    // The view begins at 150, so a finger put down at 100 is outside it, although it then moves in
    // to 200.
    EXPECT_EQ(dragFrom({300, 100}), 0);
    m_view->setZoomScrollTouchEnabled(false);
    EXPECT_EQ(dragFrom({300, 500}), 0);
}

TEST_F(ZoomViewTest, PinchesWithinItsBounds) {
    m_view->setMinZoom(0.5f);
    m_view->setMaxZoom(2);
    fingers(TouchPhase::Began, 190);
    fingers(TouchPhase::Moved, 200);
    // The first move only sets the distance to measure from. That is why 300 gives 300 / 200 = 1.5
    // next, and not 300 / 190.
    EXPECT_EQ(m_view->zoom(), 1);
    fingers(TouchPhase::Moved, 300);
    EXPECT_FLOAT_EQ(m_view->zoom(), 1.5f);
    EXPECT_EQ(m_view->innerContainerSize(), (Size{1080, 4500}));
    // The point at (360, 500) in the view stays put: 360 - 1.5 * 360 = -180, and 500 - 1.5 * (500
    // + 1000) = -1750.
    EXPECT_EQ(m_view->innerContainerPosition(), (Vec2{-180, -1750}));
    // 500 / 200 would be 2.5, which the upper bound cuts to 2.
    fingers(TouchPhase::Moved, 500);
    EXPECT_EQ(m_view->zoom(), 2);

    fingers(TouchPhase::Ended, 500);
    fingers(TouchPhase::Began, 90);
    fingers(TouchPhase::Moved, 100);
    EXPECT_EQ(m_view->zoom(), 2) << "a new pinch starts from its own distance";
}

}  // namespace
}  // namespace orvell::test
