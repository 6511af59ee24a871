// The base of every screen and popup: a colour layer with input switches and a stack of modal child layers.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Events.h"
#include "engine/scene/Layer.h"
#include "toolkit/ui/Click.h"

namespace orvell {

class QvLayer;

class LayerListener {
public:
    virtual ~LayerListener() = default;

    /// The application came back from, or goes to, the background.
    virtual void onResume() = 0;
    virtual void onPause() = 0;
    /// A child layer was pushed on, or taken off, this layer's stack.
    virtual void onAddedLayer() = 0;
    virtual void onRemovedLayer() = 0;
};

/// One entry of a layer stack.
struct _LayerData {
    WeakPtr<QvLayer> pLayer;
    bool bModal = false;
    int zOrder = 0;
};

/// A modal child works by switching off the listeners of the layers under it. Buttons have listeners of their
/// own, so their handlers go through onTap, which refuses while the layer's touch listener is off.
class QvLayer : public ColorLayer, public LayerListener {
public:
    QvLayer();

    bool init() override;
    /// With true, also scales the layer by the screen-fit factors.
    virtual bool init(bool fitToScreen);
    virtual bool init(Rgba color);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    // --- Input. These are called only while the matching listener is enabled.

    virtual void onTouchesBegan(const Touches&, Event*) {}
    virtual void onTouchesMoved(const Touches&, Event*) {}
    virtual void onTouchesEnded(const Touches&, Event*) {}
    virtual void onTouchesCancelled(const Touches&, Event*) {}
    virtual void onKeyPressed(KeyCode, Event*) {}
    virtual void onKeyReleased(KeyCode, Event*) {}

    /// Switches both listeners.
    void setListenersEnabled(bool enabled);

    /// The rule of every button: refuses while this layer's touch listener is off or the touch is outside,
    /// claims the press and the moves, and on the release plays the click and runs `action`.
    bool onTap(tagCLICK_EVENT_ID phase, bool inside, const std::function<void()>& action);
    /// The same without the click. With no action it only swallows the touch, as a backdrop does.
    bool onSilentTap(tagCLICK_EVENT_ID phase, bool inside, const std::function<void()>& action = {});

    void onResume() override {}
    void onPause() override {}
    void onAddedLayer() override {}
    void onRemovedLayer() override {}

    // --- The layer stack

    /// Adds `layer` as a child. A modal one switches off this layer's listeners and those of the stack.
    bool addLayer(QvLayer* layer, bool modal, int zOrder);
    /// False when the stack is empty. Otherwise, whether or not `layer` was on it, the top layer is switched
    /// on, and every other one, this layer included, is on exactly when the entry directly above it is not
    /// modal.
    bool removeLayer(QvLayer* layer);
    /// Removes it a moment later, so that a popup can close itself from its own handlers.
    bool removeLayerLater(QvLayer* layer);
    bool isUpLayerExistAndModal() const;
    /// Bottom first.
    const std::vector<_LayerData>& layerStack() const { return m_layerStack; }

    /// Their enabled flags are the layer's input switches, which screens also work by hand.
    const RefPtr<TouchesListener> m_pTouchListener;
    const RefPtr<KeyListener> m_pKeyListener;
    /// The layer that last pushed this one.
    WeakPtr<QvLayer> m_pParentLayer;
    /// On stage and not yet leaving. The back key is acted on only then.
    bool m_bEntered = false;

private:
    void removeLayerLaterTimer(float elapsed);
    void restoreListeners();

    std::vector<_LayerData> m_layerStack;
    std::vector<WeakPtr<QvLayer>> m_removeList;
};

}  // namespace orvell
