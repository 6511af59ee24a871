/*
 * Gives every layer touch and key listeners, a record of whether it is on stage, and a stack of
 * child layers. Adding a modal layer switches off the input of this layer and of those already
 * stacked; removing a layer sets the listeners again from what remains. Layers that close from
 * within their own handlers go through removeLayerLater, which collects them for a timer. Buttons
 * use onTap or onSilentTap, which respect the same input switch.
 */
#include "toolkit/ui/QvLayer.h"

#include <algorithm>

#include "toolkit/ToolkitHost.h"
#include "toolkit/ui/TouchRouting.h"

namespace orvell {
namespace {

constexpr float kRemovalDelay = 0.01f;

}  // namespace

QvLayer::QvLayer() : m_pTouchListener(listenToTouches(*this)), m_pKeyListener(KeyListener::create()) {
    // Calls through these member pointers are virtual, so an override such as PopLayer's
    // onKeyReleased receives the event.
    m_pKeyListener->onPressed = std::bind_front(&QvLayer::onKeyPressed, this);
    m_pKeyListener->onReleased = std::bind_front(&QvLayer::onKeyReleased, this);
    addListener(m_pTouchListener);
    addListener(m_pKeyListener);
}

bool QvLayer::init() {
    if (!ColorLayer::init()) return false;
    setListenersEnabled(true);
    return true;
}

bool QvLayer::init(bool fitToScreen) {
    if (!QvLayer::init()) return false;
    if (fitToScreen) {
        const Vec2 fit = ToolkitHost::current().screenFitFactors();
        // Children inherit this scale, and the dimmed backdrops divide by the same factors to
        // cancel it.
        setScale(fit.x, fit.y);
    }
    return true;
}

bool QvLayer::init(Rgba color) {
    if (!QvLayer::init()) return false;
    setFill(color);
    return true;
}

void QvLayer::onEnter() {
    ColorLayer::onEnter();
    m_bEntered = true;
    // Leaving the stage stopped the timer, and a popup asks for its removal only once.
    if (!m_removeList.empty()) removeLayerLaterTimer(0);
}

void QvLayer::onEnterTransitionDidFinish() {
    ColorLayer::onEnterTransitionDidFinish();
    m_bEntered = true;
}

void QvLayer::onExitTransitionDidStart() {
    ColorLayer::onExitTransitionDidStart();
    // Cleared as soon as the exit transition starts, so that a back key during it no longer
    // answers a popup.
    m_bEntered = false;
}

void QvLayer::onExit() {
    ColorLayer::onExit();
    m_bEntered = false;
}

// --- Input

void QvLayer::setListenersEnabled(bool enabled) {
    m_pTouchListener->setEnabled(enabled);
    m_pKeyListener->setEnabled(enabled);
}

bool QvLayer::onTap(tagCLICK_EVENT_ID phase, bool inside, const std::function<void()>& action) {
    // The click sound sits inside the action, so it plays only for a tap that counts, even when
    // the caller's action is empty.
    return onSilentTap(phase, inside, [&] {
        ToolkitHost::current().playButtonClick();
        if (action) action();
    });
}

bool QvLayer::onSilentTap(tagCLICK_EVENT_ID phase, bool inside, const std::function<void()>& action) {
    if (!m_pTouchListener->isEnabled() || !inside) return false;
    if (phase == CLICK_ENDED && action) action();
    // Earlier phases inside the button are accepted as well, but run nothing.
    return true;
}

// --- The layer stack

bool QvLayer::addLayer(QvLayer* layer, bool modal, int zOrder) {
    layer->m_pParentLayer = this;
    if (modal) {
        // Done before the new layer is pushed, so its own listeners stay as they are.
        for (const _LayerData& entry : m_layerStack) {
            if (entry.pLayer) entry.pLayer->setListenersEnabled(false);
        }
        setListenersEnabled(false);
    }
    m_layerStack.push_back({layer, modal, zOrder});
    addChild(layer, zOrder);
    onAddedLayer();
    return true;
}

bool QvLayer::removeLayer(QvLayer* layer) {
    if (m_layerStack.empty()) return false;

    // Taking the layer off its parent may drop the last other reference while the loop below still
    // uses the pointer.
    const RefPtr<QvLayer> keepAlive = layer;
    const auto entries =
        std::erase_if(m_layerStack, [layer](const _LayerData& entry) { return entry.pLayer == layer; });
    // A layer that is not on the stack gives zero rounds, yet the listeners are still restored and
    // the result is true.
    for (std::size_t i = 0; i < entries; ++i) {
        removeChild(layer);
        onRemovedLayer();
    }
    restoreListeners();
    return true;
}

void QvLayer::restoreListeners() {
    // A layer that was destroyed behind the stack's back must not block input for good.
    std::erase_if(m_layerStack, [](const _LayerData& entry) { return !entry.pLayer; });

    bool enabled = true;
    for (auto entry = m_layerStack.rbegin(); entry != m_layerStack.rend(); ++entry) {
        entry->pLayer->setListenersEnabled(enabled);
        enabled = !entry->bModal;
    }
    setListenersEnabled(enabled);
}

bool QvLayer::removeLayerLater(QvLayer* layer) {
    m_removeList.emplace_back(layer);
    schedule(&QvLayer::removeLayerLaterTimer, kRemovalDelay);
    return true;
}

void QvLayer::removeLayerLaterTimer(float /*elapsed*/) {
    // Unscheduling first makes the timer fire once and leaves alone a new request made during the
    // loop.
    unschedule(&QvLayer::removeLayerLaterTimer);
    // The list is emptied before the walk, so a removal that queues another layer fills a fresh
    // list instead of changing this one.
    for (QvLayer* layer : std::exchange(m_removeList, {})) {
        removeLayer(layer);
    }
}

bool QvLayer::isUpLayerExistAndModal() const {
    // Looks at the whole stack, not just its top entry.
    return std::ranges::any_of(m_layerStack, &_LayerData::bModal);
}

}  // namespace orvell
