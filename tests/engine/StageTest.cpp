// Entering and leaving the stage, scene changes, and who gets input.
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace orvell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> s_log;

// Empties the log as it is read, so each check sees only what happened since the one before.
std::vector<std::string> takeLog() {
    return std::exchange(s_log, {});
}

/// Logs what happens to it.
struct Probe : Node {
    explicit Probe(std::string label) : name(std::move(label)) {
        listener->onBegan = [this](const Touches&, Event* event) {
            // The name is logged before onTouch runs, so a handler that clears the log clears its
            // own entry too.
            s_log.push_back(name);
            if (onTouch) onTouch(*event);
        };
        addListener(listener);
    }

    void onEnter() override {
        Node::onEnter();
        s_log.push_back(name + " enter");
    }
    // Logging after the base call puts children before their parent: the base call passes the
    // event down first.
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        s_log.push_back(name + " entered");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        s_log.push_back(name + " leaving");
    }
    void onExit() override {
        Node::onExit();
        s_log.push_back(name + " exit");
    }

    std::string name;
    RefPtr<TouchesListener> listener = TouchesListener::create();
    std::function<void(Event&)> onTouch;
};

class Stage : public testing::Test {
protected:
    // The step brings the scene on, and the root's own entries are then thrown away so that tests
    // start with an empty log.
    Stage() {
        director().runScene(Scene::holding(root));
        director().step();
        takeLog();
    }
    ~Stage() override { Director::shutDown(); }

    static Probe* add(Node* parent, const char* name, int zOrder = 0) {
        Probe* probe = makeAutoreleased<Probe>(name);
        parent->addChild(probe, zOrder);
        return probe;
    }

    // Returns what one step with one new touch logs. Earlier entries are dropped first, so take
    // them before calling this if they matter.
    static std::vector<std::string> press() {
        takeLog();
        director().input().queueTouch(TouchPhase::Began, {1, 1});
        director().step();
        return takeLog();
    }

    Probe* root = makeAutoreleased<Probe>("root");
};

TEST_F(Stage, NodesEnterAndLeaveAtOnceOutsideAFade) {
    // No step is needed: all four calls happen within adding and removing.
    add(root, "a")->removeFromParent();
    EXPECT_THAT(takeLog(), ElementsAre("a enter", "a entered", "a leaving", "a exit"));
}

TEST_F(Stage, AFadeOverlapsBothScenesAndBlocksInput) {
    const WeakPtr<Node> old = root;
    Probe* next = makeAutoreleased<Probe>("next");
    director().fadeToScene(Scene::holding(next), 0.5f);
    director().step();
    add(next, "late");
    // "late" joins a scene that is still fading in, so it enters at once but has not "entered"
    // yet.
    EXPECT_THAT(takeLog(), ElementsAre("root leaving", "next enter", "late enter"));
    // The half second takes 30 more steps. The first 29 swallow their touches, and the 30th ends
    // the fade: the old scene leaves and is released, and the new one is told that the fade is
    // over.
    for (int i = 0; i < 29; ++i) {
        EXPECT_THAT(press(), IsEmpty());
    }
    EXPECT_THAT(press(), ElementsAre("root exit", "late entered", "next entered"));
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_THAT(press(), ElementsAre("late", "next"));
}

TEST_F(Stage, TouchesGoFrontToBackUntilStopped) {
    Probe* top = add(root, "top", 5);
    add(root, "behind", -1);
    Probe* first = add(root, "first");
    add(root, "second");
    add(first, "child");
    // Higher z-order comes first, then the later sibling, then a child before its parent. A
    // negative z-order puts a node behind the parent itself.
    EXPECT_THAT(press(), ElementsAre("top", "second", "child", "first", "root", "behind"));

    // A paused node is passed over, and stopping the event at "first" keeps it from "root" and
    // "behind".
    top->pause();
    first->onTouch = [](Event& event) { event.stop(); };
    EXPECT_THAT(press(), ElementsAre("second", "child", "first"));
}

TEST_F(Stage, HandlersMayChangeWhoListens) {
    Probe* enabledLate = add(root, "enabledLate");
    Probe* disabled = add(root, "disabled");
    Probe* removed = add(root, "removed");
    Probe* front = add(root, "front");
    enabledLate->listener->setEnabled(false);
    // "front" was added last and is touched first, so its changes happen while the same touch is
    // still on its way down.
    front->onTouch = [&](Event&) {
        enabledLate->listener->setEnabled(true);
        disabled->listener->setEnabled(false);
        removed->removeFromParent();
        front->removeFromParent();
        add(root, "added", -1);
        // Clears the "front" entry and those of the nodes coming and going, leaving only what the
        // touch reaches afterwards.
        takeLog();
    };
    // Listeners disabled or removed meanwhile are skipped, but those enabled or added must wait
    // for the next touch. Hence only "root" here, and two more names after it.
    EXPECT_THAT(press(), ElementsAre("root"));
    EXPECT_THAT(press(), ElementsAre("enabledLate", "root", "added"));
}

TEST_F(Stage, AHandlerMayReplaceItselfAndReleaseTheSceneWhileInputWaits) {
    // Clearing onBegan destroys the very function that is running unless the engine holds on to it
    // for the call. The captured word has 40 characters, too many for the usual small-string
    // buffers, so it lies on the heap and would show if it were freed too early.
    root->listener->onBegan = [listener = root->listener.get(), word = std::string(40, 'x')](auto&&...) {
        listener->onBegan = nullptr;
        director().releaseScenes();
        s_log.push_back(word);
    };
    // This touch waits together with the one from press(). The first releases the scene, and the
    // second must then find nobody, so the word is logged once.
    director().input().queueTouch(TouchPhase::Began, {1, 1});
    EXPECT_THAT(press(), ElementsAre("root leaving", "root exit", std::string(40, 'x')));
}

TEST_F(Stage, ASingleTouchListenerFollowsAndSwallowsOnlyWhatItClaims) {
    SingleTouchListener* listener = SingleTouchListener::create();
    listener->setSwallowsTouches(true);
    listener->onBegan = [](Touch* touch, Event*) { return touch->location().x > 100; };
    listener->onCancelled = [](Touch* touch, Event*) { s_log.push_back(std::to_string(touch->id())); };
    Node* front = Node::create();
    front->addListener(listener);
    root->addChild(front);

    // Touch 7 at x = 200 is claimed and kept from the root. Touch 8 at x = 50 is not, so it goes
    // on to the root, and the later cancel reaches the listener for 7 alone.
    director().input().queueTouches(TouchPhase::Began, {{7, {200, 0}}});
    director().input().queueTouches(TouchPhase::Began, {{8, {50, 0}}});
    director().input().queueCancelAll();
    director().step();
    EXPECT_THAT(takeLog(), ElementsAre("root", "7"));
}

TEST_F(Stage, PostedWorkRunsOnTheEngineThreadEvenWhilePaused) {
    std::thread::id ranOn;
    director().pause();
    // Joining first means that the work is already posted when press() makes its step. The same
    // step ignores the touch, as the director is paused, yet runs the work on this thread.
    std::thread([&] { Director::post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_THAT(press(), IsEmpty());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace orvell
