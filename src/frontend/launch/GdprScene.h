// The launch screen that asks for consent to the use of personal data. Refusing ends the application.
#pragma once

#include "toolkit/ui/QvLayer.h"

namespace orvell {

class GdprScene : public QvLayer {
public:
    static Scene* scene() { return Scene::holding(makeInitialized<GdprScene>()); }

    using QvLayer::init;
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    void addWaitLayer();
    /// Waits for the region check of a device that reported no country.
    void onTimer(float seconds);
    void addGdrpPopup();

    void onClick_Agree_Start();
    void onClick_NoAgree_End();
    void onClick_DetailView();

    /// Only on a device that reported no country.
    Node* m_pWaitLayer = nullptr;
};

}  // namespace orvell
