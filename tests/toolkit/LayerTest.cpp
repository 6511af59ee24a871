// The modal layer stack and popups, worked through the engine's dispatcher.
#include "ToolkitTest.h"
#include "engine/text/SystemLabel.h"
#include "toolkit/ui/NodeHelpers.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell::test {
namespace {

constexpr Vec2 kScreenButton{100, 100};
// On a popup in the middle of the screen.
constexpr Vec2 kNo{224, 550};
constexpr Vec2 kOk{360, 550};
constexpr Vec2 kYes{496, 550};
constexpr Vec2 kClose{600, 800};

// Logs what reaches it in `events`, as a word and a space, and keeps in `depth` how many layers
// lie on it.
class Screen : public QvLayer {
public:
    void onAddedLayer() override { ++depth; }
    void onRemovedLayer() override { --depth; }
    void onKeyReleased(KeyCode, Event*) override { events += "key "; }
    bool onClick(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
        return onTap(phase, inside, [this] { events += "button "; });
    }

    int depth = 0;
    std::string events;
};

class LayerTest : public ToolkitTest {
protected:
    LayerTest() {
        // The frames come first, because the button below takes its picture from one of them. The
        // popup's background has a size and a colour of its own, which later tests measure and
        // look for.
        addFrames({{"nopolygon/popup.webp", {546, 514}, kBlue},
                   {"common/result_bt_close.webp"},
                   {"common/bt_ok.webp"},
                   {"common/pause_bt_yes_02.webp"},
                   {"common/pause_bt_no_02.webp"}});
        TouchSprite* button = TouchSprite::createButton("common/bt_ok.webp", {m_screen, &Screen::onClick});
        button->setPosition(kScreenButton);
        m_screen->addChild(button);
    }

    // The event is copied into the lambda, because the action runs after the argument is gone.
    PopLayer::Action note(const std::string& event) {
        return {m_screen, [this, event] { m_screen->events += event + ' '; }};
    }
    // Empties the log as it is read, so that a check covers only what happened since the one
    // before.
    std::string takeEvents() { return std::exchange(m_screen->events, ""); }

    QvLayer* push(bool modal) {
        auto* layer = makeInitialized<QvLayer>();
        m_screen->addLayer(layer, modal, 0);
        return layer;
    }

    /// The screen and then its stack, bottom first: "+" takes input and "-" does not.
    std::string switches() const {
        const auto sign = [](const QvLayer* layer) {
            // The two listeners have to be switched together. As that is checked here, the touch
            // listener alone can give the sign.
            EXPECT_EQ(layer->m_pTouchListener->isEnabled(), layer->m_pKeyListener->isEnabled());
            return layer->m_pTouchListener->isEnabled() ? '+' : '-';
        };
        std::string signs(1, sign(m_screen));
        for (const _LayerData& entry : m_screen->layerStack()) {
            signs += sign(entry.pLayer);
        }
        return signs;
    }

    // Initialized before the constructor's body runs, so the body can already add the button to
    // it.
    Screen* m_screen = show(makeInitialized<Screen>());
};

TEST_F(LayerTest, OnlyTheTopOfAModalStackTakesInput) {
    QvLayer* lower = push(true);
    QvLayer* upper = push(true);
    EXPECT_EQ(switches(), "--+");
    EXPECT_TRUE(m_screen->isUpLayerExistAndModal());

    m_screen->removeLayer(upper);
    EXPECT_EQ(switches(), "-+");
    m_screen->removeLayer(lower);
    EXPECT_EQ(switches(), "+");
    EXPECT_EQ(m_screen->depth, 0);
    // An empty stack answers false. In the next test a layer that was never added gets true, from
    // a stack of three.
    EXPECT_FALSE(m_screen->removeLayer(lower));
}

TEST_F(LayerTest, ARemovalSwitchesEachLayerByTheOneDirectlyAboveIt) {
    push(false);
    EXPECT_EQ(switches(), "++");
    EXPECT_FALSE(m_screen->isUpLayerExistAndModal());
    push(true);
    push(false);
    EXPECT_EQ(switches(), "--++");

    // Even a stranger's removal makes the stack switch its layers again. The screen has a
    // non-modal layer directly above it and gets "+", the first layer has the modal one above it
    // and gets "-", and the last two have none that blocks them. The depth stays 3, since nothing
    // left.
    EXPECT_TRUE(m_screen->removeLayer(makeInitialized<QvLayer>()));
    EXPECT_EQ(switches(), "+-++");
    EXPECT_EQ(m_screen->depth, 3);
}

TEST_F(LayerTest, DeferredRemovalsAreServedTogetherAndOnceEach) {
    QvLayer* kept = push(true);
    QvLayer* first = push(true);
    // Held weakly, so that the check below can tell that its removal also destroyed it.
    const WeakPtr<QvLayer> second = push(true);
    step();
    // `first` is queued twice but counts once: the depth stays 3 until the step and then drops by
    // two, to 1.
    for (QvLayer* layer : {first, second.get(), first}) {
        m_screen->removeLayerLater(layer);
    }
    EXPECT_EQ(m_screen->depth, 3);
    step();
    EXPECT_EQ(m_screen->depth, 1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(kept->m_bEntered);
    EXPECT_EQ(switches(), "-+");
}

TEST_F(LayerTest, ADeferredRemovalIsNotLostWhenTheOwnerLeavesTheStageFirst) {
    // The test's own reference keeps the owner alive between leaving the screen and coming back.
    const RefPtr<QvLayer> owner = push(true);
    // Ends the notice as if it had been hidden, which leaves its removal from the owner pending.
    // The owner then goes before a step can serve it.
    showNotice(owner, "", nullptr)->OnClick_Hide_End();
    m_screen->removeLayer(owner);
    step(2);
    m_screen->addLayer(owner, true, 0);
    // Had the removal been dropped, the notice would still lie on the owner and keep input from
    // it.
    EXPECT_FALSE(owner->isUpLayerExistAndModal());
    EXPECT_EQ(switches(), "-+");
}

TEST_F(LayerTest, AQuestionBlocksTheScreenUntilAButtonIsReleasedInside) {
    PopLayer* popup = showQuestion(m_screen, "Give|up?", note("yes"), note("no"));
    EXPECT_EQ(popup->getMessageLabel()->text(), "Give\nup?");
    tap(kScreenButton);
    tap(kClose);
    // Pressed on one button and released on another, which answers neither.
    press(kYes);
    release(kOk);
    EXPECT_EQ(takeEvents(), "");
    EXPECT_EQ(m_clicks, 0);

    // The notice now covers the question. The tap at `kNo` finds no button on it and must not
    // reach the question's own No underneath.
    showNotice(m_screen, "Wait", note("ok"));
    tap(kNo);
    tap(kOk);
    step();
    tap(kYes);
    step();
    tap(kScreenButton);
    EXPECT_EQ(takeEvents(), "ok yes button ");
    // One click each for Ok, Yes and the screen's button; the taps without an answer made none.
    EXPECT_EQ(m_clicks, 3);
    EXPECT_EQ(m_screen->depth, 0);
}

TEST_F(LayerTest, TheBackKeyAnswersNoThenCloseThenOkInSilence) {
    struct Case {
        bool hasNo, showsClose, hasOk;
        const char* answer;
    };
    // Yes is on every popup and is never what the key picks. Each case takes away the answer that
    // won in the case before, until in the last one the popup just goes.
    for (const Case& each : {Case{true, true, true, "no "}, Case{false, true, true, "close "},
                             Case{false, false, true, "ok "}, Case{false, false, false, ""}}) {
        PopLayer* popup = PopLayer::create();
        popup->addYesBtnFrame("common/bt_ok.webp", 0, 0, note("yes"));
        popup->setHideClickFunc(note("close"));
        // Expected in no case: leaving by the back key does not count as going unanswered, even
        // where there is no answer to give.
        popup->setNoClickFunc(note("abandoned"));
        if (each.hasNo) popup->addNoBtnFrame("common/bt_ok.webp", 0, 0, note("no"));
        if (each.hasOk) popup->addOkBtnFrame("common/bt_ok.webp", 0, 0, note("ok"));
        if (!each.showsClose) popup->hide_Back_Btn();
        m_screen->addLayer(popup, true, 0);

        pressBackKey();
        step();
        EXPECT_EQ(takeEvents(), each.answer);
        EXPECT_EQ(m_screen->depth, 0);
    }
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(LayerTest, APopupMayBeRemovedByItsOwnAnswer) {
    // Declared ahead of the call and captured by reference, because the action needs the pointer
    // that showNotice has yet to return.
    PopLayer* popup = nullptr;
    popup = showNotice(m_screen, "", {m_screen, [&] { m_screen->removeLayer(popup); }});
    tap(kOk);
    // Shown before the next step, so that a removal still pending from the first popup would have
    // the chance to take the wrong one. Two steps give it time to do so.
    showNotice(m_screen, "The next one stays");
    step(2);
    EXPECT_EQ(switches(), "-+");
}

TEST_F(LayerTest, APopupThatGoesUnansweredSaysSo) {
    PopLayer* popup = showNotice(m_screen, "");
    popup->setNoClickFunc(note("abandoned"));
    // Taken off by its owner with no button or key involved, which is what the callback reports.
    m_screen->removeLayer(popup);
    step();
    EXPECT_EQ(takeEvents(), "abandoned ");
}

TEST_F(LayerTest, APopupLaysItselfOut) {
    PopLayer* popup = PopLayer::create();
    SystemLabel* message = popup->getMessageLabel();
    EXPECT_EQ(popup->closeButton()->position(), (Vec2{492, 333}));
    EXPECT_EQ(message->position(), (Vec2{273, 233.5f}));
    EXPECT_EQ(message->box(), (Size{406, 0}));
    // The ratio runs from 64 at 0 to 351 at 1, so 0.75 gives 64 + 0.75 * 287 = 279.25. Ratios of
    // -1 and 2 stop at the two ends.
    for (const auto& [ratio, y] : {std::pair{0.75f, 279.25f}, {-1, 64}, {2, 351}}) {
        popup->setMessagePositionY(ratio);
        EXPECT_EQ(message->position(), (Vec2{273, y}));
    }
}

TEST_F(LayerTest, TheBackdropDimsTheWholeScreenFromInsideAFittedLayer) {
    m_fit = {1, 0.8f};
    show(ColorLayer::create(kSolidWhite));
    showNotice(show(makeInitialized<QvLayer>(true)), "", {}, {.centerY = 320});
    // Two opposite corners, which a backdrop shrunk along with its layer would leave white. At 59
    // of 255, about 23% of the white is left.
    EXPECT_THAT(pixelAt({1, 1}), looksLike({59, 59, 59, 255}));
    EXPECT_THAT(pixelAt({718, 1278}), looksLike({59, 59, 59, 255}));
    EXPECT_THAT(pixelAt({360, 400}), looksLike(kBlue));
}

TEST_F(LayerTest, PausingHoldsWhatIsUnderTheScreenButNotTheScreenOrLaterChildren) {
    Node* grandchild = Node::create();
    m_screen->children().front()->addChild(grandchild);
    // Takes no time, so a single step that is not held back would already move the node to 5.
    grandchild->runAction(actions::moveBy(0, {5, 0}));
    childAllPauseActionScheduler(m_screen);
    tap(kScreenButton);
    pressBackKey();
    showNotice(m_screen, "", note("ok"));
    tap(kOk);
    // The button's tap is missing from the log, while the screen's own key listener and the notice
    // added after the pause both worked.
    EXPECT_EQ(takeEvents(), "key ok ");
    EXPECT_EQ(grandchild->position().x, 0);

    childAllResumeActionScheduler(m_screen);
    step();
    tap(kScreenButton);
    EXPECT_EQ(takeEvents(), "button ");
    EXPECT_EQ(grandchild->position().x, 5);
}

TEST_F(LayerTest, FindsATouchOnlyOnShowingMarkedNodes) {
    Node* leaf = Node::create();
    leaf->setContentSize({20, 20});
    m_screen->setPosition(100, 0);
    m_screen->children().front()->addChild(leaf);
    // The sum of the positions on the way up: 100 + 100 across and 0 + 100 up.
    EXPECT_EQ(getParentPos(leaf), (Vec2{200, 100}));

    // `beside` lies the leaf's whole width to the right of `on`.
    const Touch on(0, {160, 60}), beside(0, {180, 60});
    bool mark = false;
    // The node holds the flag's address, so changing `mark` later marks the leaf without another
    // call.
    leaf->setUserData(&mark);
    EXPECT_FALSE(childContainTouch(m_screen, &on));
    mark = true;
    EXPECT_TRUE(childContainTouch(m_screen, &on));
    EXPECT_FALSE(childContainTouch(m_screen, &beside));
    // The search now starts at the leaf, yet hiding the screen far above it is enough to rule it
    // out.
    m_screen->setVisible(false);
    EXPECT_FALSE(childContainTouch(leaf, &on));
}

}  // namespace
}  // namespace orvell::test
