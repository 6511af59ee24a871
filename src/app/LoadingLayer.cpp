/*
 * Covers a screen while sprite sheets load, then swaps in the next screen. loadScene() attaches
 * the overlay and starts the load, and a scheduled poll then asks AppManager whether the sheets
 * have arrived. The poll ends in one of two ways: loadEnd() builds the target scene and fades to
 * it, or the time limit passes and the overlay just leaves. One overlay object serves many loads,
 * so its flags, timer and poll are reset at the start of each.
 */
#include "app/LoadingLayer.h"

#include "app/AppManager.h"
#include "app/Screens.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

namespace orvell {
namespace {

constexpr std::uint8_t kDimOpacity = 196;
constexpr Vec2 kLabelPosition{360, 690};
constexpr Vec2 kSpinnerPosition{360, 640};
constexpr float kSpinnerDegreesPerSecond = -360;

constexpr float kPollSeconds = 0.1f;
constexpr float kGiveUpSeconds = 60;
constexpr float kFadeSeconds = 0.5f;

struct Destination {
    // A row ties a target to the sheets it needs and to the Screens field that builds its scene.
    // The field is kept as a member pointer, so the factory is looked up in the current table when
    // the load ends.
    LOADING_TARGET target;
    SHEET_SET sheets;
    Screens::Factory Screens::*screen;
};

constexpr Destination kDestinations[] = {
    {LOADING_MENU, SHEETS_MENU, &Screens::menu},
    {LOADING_PLAY, SHEETS_PLAY, &Screens::play},
    {LOADING_FIRST_PLAY, SHEETS_ALL, &Screens::play},
};

const Destination* destinationOf(int target) {
    for (const Destination& destination : kDestinations) {
        if (destination.target == target) return &destination;
    }
    // LOADING_IDLE and unknown targets end here, so callers must expect null.
    return nullptr;
}

}  // namespace

Scene* LoadingLayer::scene() {
    return Scene::holding(create());
}

bool LoadingLayer::init() {
    if (!QvLayer::init()) return false;
    setFill(Rgba::of(kBlack, kDimOpacity));
    // Undoes the screen fit of the layer underneath, so that the whole frame is covered.
    setScale(1 / appManager().m_scaleFactorX, 1 / appManager().m_scaleFactorY);
    return true;
}

void LoadingLayer::loadScene(QvLayer* over, int target) {
    // The poll is gone if the covered screen was replaced meanwhile, and then that load is over.
    if (target == m_nTarget && isScheduled(&LoadingLayer::readLoadingThread)) return;

    // The overlay may still hang on the screen of an earlier load, and must be detached before it
    // is added to another.
    leaveParent();
    // Not in init(): the overlay is made before its pictures are loaded.
    if (children().empty()) build();
    if (m_pSpinner) {
        // The overlay is reused, and without this each load would stack one more rotation on the
        // spinner.
        m_pSpinner->stopAllActions();
        m_pSpinner->runAction(actions::repeatForever(actions::rotateBy(1, kSpinnerDegreesPerSecond)));
    }
    over->addLayer(this, true, 0);

    m_nTarget = target;
    m_bLoadEndDone = false;
    m_bPollEnded = false;
    startLoadingThread();
}

void LoadingLayer::build() {
    if (Node* label = BitmapLabel::create("fonts/qvarial.fnt", "Loading...")) {
        label->setPosition(kLabelPosition);
        addChild(label);
    }
    m_pSpinner = Sprite::createWithSpriteFrameName("common/loading.webp");
    if (m_pSpinner) {
        m_pSpinner->setOpacity(kDimOpacity);
        m_pSpinner->setPosition(kSpinnerPosition);
        addChild(m_pSpinner);
    }
}

void LoadingLayer::startLoadingThread() {
    m_fElapsed = 0;
    m_bLoadEnded = false;
    // Drops the poll of a load that was still running for another target, so that only one poll is
    // active.
    unschedule(&LoadingLayer::readLoadingThread);
    if (const Destination* destination = destinationOf(m_nTarget)) {
        appManager().loadResource(destination->sheets);
    }
    schedule(&LoadingLayer::readLoadingThread, kPollSeconds);
}

void LoadingLayer::readLoadingThread(float seconds) {
    // Covers a tick that still arrives after the poll was stopped.
    if (m_bPollEnded) return;
    // Either answer will do: m_bLoadEnded keeps an arrival that an earlier checkLoading() call
    // noticed.
    if (checkLoading() || m_bLoadEnded) {
        stopPolling();
        loadEnd();
        return;
    }

    // Stays off until stopPolling() turns it back on, whichever way the poll ends.
    m_pTouchListener->setEnabled(false);
    m_fElapsed += seconds;
    // Time is summed from the ticks, so at 0.1 seconds each this takes about 600 polls.
    if (m_fElapsed <= kGiveUpSeconds) return;

    logError("Gave up waiting for the next screen's sprite sheets");
    stopPolling();
    leaveParent();
    m_nTarget = LOADING_IDLE;
}

bool LoadingLayer::checkLoading() {
    const bool loaded = appManager().checkLoadResourceEnd();
    if (loaded) m_bLoadEnded = true;
    return loaded;
}

void LoadingLayer::loadEnd() {
    // The scene is built at most once per load; loadScene() clears the flag.
    if (std::exchange(m_bLoadEndDone, true)) return;
    leaveParent();

    const Destination* destination = destinationOf(m_nTarget);
    // The arrow binds tighter than ".*", so this reads the Screens field that the row names. With
    // no row or an empty factory there is no scene, and the covered screen simply stays.
    Scene* next = destination ? makeScene(screens().*destination->screen) : nullptr;
    if (next) director().fadeToScene(next, kFadeSeconds);
    m_nTarget = LOADING_IDLE;
}

void LoadingLayer::stopPolling() {
    unschedule(&LoadingLayer::readLoadingThread);
    m_bPollEnded = true;
    m_pTouchListener->setEnabled(true);
}

void LoadingLayer::leaveParent() {
    if (parent() && m_pParentLayer) m_pParentLayer->removeLayer(this);
}

}  // namespace orvell
