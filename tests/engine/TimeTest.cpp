// Timers, actions and the frame clock, stepped by hand.
#include <gmock/gmock.h>

#include "engine/core/Callback.h"
#include "engine/platform/FrameClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace orvell {
namespace {

using namespace actions;
using testing::ElementsAre;

// Steps the director by hand and checks on which step timers, updates and actions take effect.
// Ticker notes the director's step count when its timer fires, then runs `onTick`, through which a
// test changes the schedule or drops the node in mid-step. The `Time` fixture holds the ticker and
// shuts the shared director down afterwards, so counts start afresh. The frame clock is fed
// made-up times instead.
struct Ticker : Node {
    void tick(float seconds) {
        steps.push_back(static_cast<int>(director().stepCount()));
        lastSeconds = seconds;
        if (onTick) onTick();
    }
    void other(float) { ++otherCalls; }
    void update(float) override { ++updates; }

    std::vector<int> steps;
    float lastSeconds = 0;
    int otherCalls = 0;
    int updates = 0;
    std::function<void()> onTick;
};

class Time : public testing::Test {
protected:
    ~Time() override { Director::shutDown(); }

    static void step(int count) {
        while (count-- > 0) {
            director().step();
        }
    }

    void putOnStage() {
        director().runScene(Scene::holding(ticker));
        step(1);
    }

    RefPtr<Ticker> ticker = makeAutoreleased<Ticker>();
};

TEST_F(Time, TimersFireOnTheirStepsAndCarryTheRemainder) {
    const struct {
        float interval;
        std::vector<int> steps;
    } cases[] = {
        {kStepSeconds, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0.001f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0.02f, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
        {0.1f, {6, 12}},
    };
    for (const auto& each : cases) {
        // Restarts the step count. At sixty steps a second 0.02 s is 1.2 steps: step 2 fires with
        // 0.0133 s left over, the remainder is used up at step 6, and step 7 stays silent.
        Director::shutDown();
        ticker->steps.clear();
        ticker->schedule(&Ticker::tick, each.interval);
        step(3);
        // Scheduling the same method again must keep the time already counted: a restart here
        // would move the first 0.1 s tick from step 6 to step 9.
        ticker->schedule(&Ticker::tick, each.interval);
        step(9);
        EXPECT_EQ(ticker->steps, each.steps) << each.interval;
        EXPECT_EQ(ticker->lastSeconds, each.interval);
    }
}

TEST_F(Time, ATimerMayRescheduleItselfAndStopALaterOne) {
    ticker->scheduleOnce(&Ticker::tick, 0.05f);
    ticker->schedule(&Ticker::other, 0.05f);
    ticker->onTick = [&] {
        // `other` is due on this same step 3 but was scheduled second, so it is gone before its
        // turn.
        ticker->unschedule(&Ticker::other);
        if (ticker->steps.size() < 2) ticker->scheduleOnce(&Ticker::tick, 0.1f);
    };
    step(30);
    EXPECT_THAT(ticker->steps, ElementsAre(3, 9));
    EXPECT_EQ(ticker->otherCalls, 0);
}

TEST_F(Time, ATimerMayDestroyItsTargetAndCallbacksThenSkipIt) {
    const WeakPtr<Ticker> observer = ticker.get();
    int calls = 0;
    const Callback<void()> callback{ticker, [&] { ++calls; }};
    ticker->onTick = [&] { ticker = nullptr; };
    ticker->schedule(&Ticker::tick, 0.05f);
    callback();
    step(10);
    callback();
    EXPECT_EQ(observer.get(), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, PausingHoldsANodeAndCleanUpStopsIt) {
    ticker->runAction(moveBy(1, {60, 0}));
    ticker->scheduleUpdate();
    step(5);
    putOnStage();
    EXPECT_EQ(ticker->position().x, 0) << "actions wait for the stage";

    ticker->schedule(&Ticker::other, kStepSeconds);
    step(10);
    ticker->pause();
    step(10);
    ticker->resume();
    step(10);
    const RefPtr<Node> parent = ticker->parent();
    ticker->removeFromParent();
    // Leaving the parent has ended the action, the timer and the updates, so the last ten steps
    // add nothing: 10 steps before the pause and 10 after it give 20 pixels and 20 calls.
    parent->addChild(ticker);
    step(10);
    EXPECT_NEAR(ticker->position().x, 20, 1e-3);
    EXPECT_EQ(ticker->otherCalls, 20);
    EXPECT_EQ(ticker->updates, 20);
}

TEST_F(Time, ComposedActionsKeepTimeAndEndExactly) {
    putOnStage();
    ticker->setRotation(350);
    // The turn from 350 to 10 takes the short way and is halfway, at 360, after 15 steps. One move
    // lasts 7.5 steps, so its leftover time must pass to the next for the whole to end on step 60.
    ticker->runAction(sequence(together(fadeTo(0.25f, 55), scaleTo(0.5f, 2), rotateTo(0.5f, 10)),
                               repeat(moveBy(0.125f, {10, 0}), 4), tintTo(0, {1, 2, 3}), removeSelf()));
    step(15);
    EXPECT_EQ(ticker->opacity(), 55);
    EXPECT_NEAR(ticker->scaleX(), 1.5, 1e-4);
    EXPECT_NEAR(ticker->rotation(), 360, 1e-3);
    step(44);
    EXPECT_TRUE(ticker->isOnStage());
    step(1);
    EXPECT_FALSE(ticker->isOnStage());
    EXPECT_EQ(ticker->position(), (Vec2{40, 0}));
    EXPECT_EQ(ticker->color(), (Rgb{1, 2, 3}));
}

TEST_F(Time, AnActionMayStopItselfAndAnEndlessInstantOneRunsOnceAStep) {
    putOnStage();
    int calls = 0;
    const auto startOver = [&] {
        // Stops the sequence that is running this very call, so its `removeSelf` is not reached.
        // The new action starts on the next step: 3 calls in 4 steps.
        ticker->stopAllActions();
        ticker->runAction(repeatForever(call([&] { ++calls; })));
    };
    ticker->runAction(sequence(call(startOver), removeSelf()));
    step(4);
    EXPECT_TRUE(ticker->isOnStage());
    EXPECT_EQ(calls, 3);
}

TEST_F(Time, AnActionMayBeTheLastToHoldItsNode) {
    putOnStage();
    const WeakPtr<Node> observer = ticker.get();
    // Once `removeSelf` takes the node off the stage, the copy in this closure is the last
    // reference, so the node must go when the action does.
    ticker->runAction(sequence(call([held = ticker] {}), removeSelf()));
    ticker = nullptr;
    step(1);
    EXPECT_FALSE(observer);
}

TEST_F(Time, AnActionThatPausesItsNodeHoldsTheOthersAtOnce) {
    putOnStage();
    ticker->runAction(call([&] { ticker->pause(); }));
    ticker->runAction(moveBy(0, {5, 0}));
    step(2);
    EXPECT_EQ(ticker->position().x, 0);
    ticker->resume();
    step(1);
    EXPECT_EQ(ticker->position().x, 5);
}

TEST(FrameClock, CatchesUpALittleAndDropsTheRestOfAStall) {
    const FrameClock::Clock::time_point start;
    FrameClock clock(start);
    EXPECT_EQ(clock.takeDueSteps(start), 1);
    EXPECT_EQ(clock.takeDueSteps(start + FrameClock::kStep / 2), 0);
    EXPECT_EQ(clock.takeDueSteps(start + FrameClock::kStep * 2), 2);
    // 98 steps are due; 4 are handed out and 94 forgotten, so one step later just 1 is due.
    EXPECT_EQ(clock.takeDueSteps(start + FrameClock::kStep * 100), 4);
    EXPECT_EQ(clock.takeDueSteps(start + FrameClock::kStep * 101), 1);
}

}  // namespace
}  // namespace orvell
